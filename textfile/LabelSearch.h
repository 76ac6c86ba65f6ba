#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The first position at or after nFrom where strLabel stands whole in
// strText, that is not followed by a decimal digit, so that "January 3"
// never matches the start of "January 30". A label that ends exactly at the
// end of strText counts only when bTextEnds: otherwise the byte after it is
// not known yet. Zero bytes are ordinary bytes.
std::optional<std::size_t> FindWholeLabel(
    std::string_view strText, std::string_view strLabel, std::size_t nFrom, bool bTextEnds);
