#pragma once

#include "core/DateLabel.h"
#include "core/DayOffsetTable.h"
#include "core/DaysOfYear.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// A yearly text built entry by entry, with where each day's date label
// stands in it.
struct YearText {
    std::string strText;
    std::vector<std::int32_t> aHeadings; // [d - 1]: the offset of day d's label

    void AddEntry(const std::string& strLabel, const std::string& strScripture, const std::string& strComment,
        const std::string& strLineEnd = "\r\n")
    {
        aHeadings.push_back(static_cast<std::int32_t>(strText.size()));
        strText += MakeEntry(strLabel, strScripture, strComment, strLineEnd);
    }

    // The table that a scan of the whole text records: each heading, the
    // text's size and the number of days.
    DayOffsetTable Table() const
    {
        DayOffsetTable aTable {};
        for (std::size_t nDay = 1; nDay <= aHeadings.size(); ++nDay)
            aTable[nDay] = aHeadings[nDay - 1];
        aTable[kTextSizeSlot] = static_cast<std::int32_t>(strText.size());
        aTable[kEntryCountSlot] = static_cast<std::int32_t>(aHeadings.size());
        return aTable;
    }
};

struct EntryTexts {
    std::string strScripture;
    std::string strComment;
};

// What a generated day holds, by its day index.
using EntryOf = std::function<EntryTexts(int nDayIndex)>;

inline EntryTexts PlainEntry(int nDayIndex)
{
    return { ScriptureOf(nDayIndex), CommentOf(nDayIndex) };
}

// A well-formed yearly text: the first nDays days of nYear (all of them when
// nDays is negative), headed in nStyle, with the texts entryOf gives them.
inline YearText BuildYearText(int nYear, DateStyle nStyle, int nDays = -1, const EntryOf& entryOf = PlainEntry,
    const std::string& strLineEnd = "\r\n")
{
    YearText text;
    for (const YearDay day : DaysOfYear(nYear)) {
        if (nDays >= 0 && day.nDayIndex > nDays)
            break;
        const EntryTexts entry = entryOf(day.nDayIndex);
        text.AddEntry(FormatDateLabel(day.nMonth, day.nDay, nStyle), entry.strScripture, entry.strComment, strLineEnd);
    }
    return text;
}

inline std::string MakeYearText(int nYear, DateStyle nStyle, int nDays = -1, const std::string& strLineEnd = "\r\n")
{
    return BuildYearText(nYear, nStyle, nDays, PlainEntry, strLineEnd).strText;
}
