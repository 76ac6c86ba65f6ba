#include "core/DateLabel.h"

#include "core/CoreStrings.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t kShortNameLength = 3;
// Room for any 32-bit day with a sign, and for the longest name that the
// table holds for any month number.
constexpr std::size_t kDayTextSize = 16;
constexpr std::size_t kLongestNameLength = 16;

}

// Built in place, without a formatted print: the index path of the start-up
// makes a label for every day of the year.
std::string FormatDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle)
{
    std::string_view strName = nMonth >= 1 ? CoreStringView(IDS_LOAD_ERROR + nMonth) : std::string_view();
    if (nStyle > kStyleFull)
        strName = strName.substr(0, kShortNameLength);
    strName = strName.substr(0, kLongestNameLength);

    const bool bPadded = nStyle != kStyleFull && nStyle != kStyleShort;
    char szLabel[kLongestNameLength + 1 + kDayTextSize];
    char* pOut = std::copy(strName.begin(), strName.end(), szLabel);
    *pOut++ = ' ';
    char* pDigits = pOut;
    pOut = std::to_chars(pDigits, szLabel + sizeof szLabel, nDay).ptr;
    // A one-character day is padded to two with a leading zero.
    if (bPadded && pOut - pDigits == 1) {
        pDigits[1] = pDigits[0];
        pDigits[0] = '0';
        ++pOut;
    }
    return std::string(szLabel, pOut);
}
