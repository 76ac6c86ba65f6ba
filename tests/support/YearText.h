#pragma once

#include "core/Calendar.h"
#include "core/DateLabel.h"

#include <string>

// The texts of day index d in the generated yearly files. They hold no month
// name, so that no label turns up inside an entry.
inline std::string ScriptureOf(int nDayIndex)
{
    return "Scripture of day " + std::to_string(nDayIndex) + ".";
}

inline std::string CommentOf(int nDayIndex)
{
    return "Comment of day " + std::to_string(nDayIndex) + ".";
}

inline std::string MakeEntry(const std::string& strLabel, const std::string& strScripture,
    const std::string& strComment, const std::string& strLineEnd = "\r\n")
{
    return strLabel + strLineEnd + strLineEnd + strScripture + strLineEnd + strLineEnd + strComment + strLineEnd
        + strLineEnd;
}

// A well-formed yearly text: the first nDays days of nYear (all of them
// when nDays is negative), headed in nStyle.
inline std::string MakeYearText(int nYear, DateStyle nStyle, int nDays = -1, const std::string& strLineEnd = "\r\n")
{
    const int nYearLength = 365 + IsLeapYear(nYear);
    const int nCount = nDays < 0 ? nYearLength : nDays;
    std::string strText;
    for (int nDayIndex = 1; nDayIndex <= nCount; ++nDayIndex) {
        std::int32_t nMonth = 0;
        std::int32_t nDay = 0;
        MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, nYear);
        strText += MakeEntry(
            FormatDateLabel(nMonth, nDay, nStyle), ScriptureOf(nDayIndex), CommentOf(nDayIndex), strLineEnd);
    }
    return strText;
}
