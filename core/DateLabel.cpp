#include "core/DateLabel.h"

#include "core/CoreStrings.h"

#include <algorithm>

namespace {

constexpr std::size_t kShortNameLength = 3;

}

std::string FormatDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle)
{
    // Compared first, so that no month number overflows the text's number.
    const bool bInTable = nMonth >= 1 && nMonth <= IDS_LAST - IDS_LOAD_ERROR;
    std::string strLabel = bInTable ? CoreString(IDS_LOAD_ERROR + nMonth) : std::string();
    if (nStyle > kStyleFull)
        strLabel.resize(std::min(strLabel.size(), kShortNameLength));
    strLabel += ' ';
    const std::string strDay = std::to_string(nDay);
    // A one-character day is padded to two with a leading zero.
    const bool bPadded = nStyle != kStyleFull && nStyle != kStyleShort;
    if (bPadded && strDay.size() == 1)
        strLabel += '0';
    return strLabel + strDay;
}
