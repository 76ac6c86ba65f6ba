#include "core/DateLabel.h"

#include "core/CoreStrings.h"

#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t kShortNameLength = 3;
// Room for any 32-bit day with a sign.
constexpr std::size_t kDayTextSize = 16;

}

// Built in place, without a formatted print: the index path of the start-up
// makes a label for every day of the year.
std::string FormatDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle)
{
    std::string_view strName = nMonth >= 1 ? CoreStringView(IDS_LOAD_ERROR + nMonth) : std::string_view();
    if (nStyle > kStyleFull)
        strName = strName.substr(0, kShortNameLength);

    const bool bPadded = nStyle != kStyleFull && nStyle != kStyleShort;
    char szDay[kDayTextSize];
    char* pDigits = szDay + 1;
    char* pEnd = std::to_chars(pDigits, szDay + sizeof szDay, nDay).ptr;
    // A one-character day is padded to two with a leading zero.
    if (bPadded && pEnd - pDigits == 1)
        *--pDigits = '0';

    std::string strLabel;
    strLabel.reserve(strName.size() + 1 + static_cast<std::size_t>(pEnd - pDigits));
    strLabel.append(strName).append(1, ' ').append(pDigits, pEnd);
    return strLabel;
}
