#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The first position at or after nFrom where strLabel stands whole in
// strText, that is not followed by a decimal digit, so that "January 3"
// never matches the start of "January 30". A label that ends exactly at the
// end of strText counts only when bTextEnds: otherwise the byte after it is
// not known yet. Zero bytes are ordinary bytes.
std::optional<std::size_t> FindWholeLabel(
    std::string_view strText, std::string_view strLabel, std::size_t nFrom, bool bTextEnds);

// Whether strText begins with the label of day nDayIndex of nYear in any of
// the four date styles, standing whole: followed by a byte that is not a
// decimal digit, or by the end of strText. A reader that does not know the
// text's style can check with it that a day's offset still points at that
// day's heading.
bool BeginsWithDayLabel(std::string_view strText, std::int32_t nDayIndex, std::int32_t nYear);
