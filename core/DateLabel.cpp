#include "core/DateLabel.h"

#include "core/CoreStrings.h"

#include <cstdio>

namespace {

constexpr std::size_t kShortNameLength = 3;
// Room for any 32-bit day with a sign and the terminator.
constexpr std::size_t kDayTextSize = 16;

}

std::string FormatDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle)
{
    std::string strName = nMonth >= 1 ? CoreString(IDS_LOAD_ERROR + nMonth) : std::string();
    if (nStyle > kStyleFull)
        strName = strName.substr(0, kShortNameLength);

    const bool bPadded = nStyle != kStyleFull && nStyle != kStyleShort;
    char szDay[kDayTextSize];
    std::snprintf(szDay, sizeof szDay, bPadded ? "%2d" : "%d", static_cast<int>(nDay));
    if (bPadded && szDay[0] == ' ')
        szDay[0] = '0';

    return strName + " " + szDay;
}
