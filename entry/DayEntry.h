#pragma once

#include "core/DayOffsetTable.h"
#include "textfile/FileFault.h"

#include <cstdint>
#include <optional>
#include <string>

// The stretch of the yearly text that holds one day's entry.
struct EntryWindow {
    std::int32_t nStart = 0;
    std::int64_t nLength = 0;
    // Where the next day's label stands by the table, counted from nStart,
    // when the window reaches past it; -1 for the last recorded day and for
    // a window that the read limit cuts short.
    std::int64_t nNextLabelAt = -1;
};

// Day nDayIndex's entry runs from its label to kEntryOverlap bytes past the
// next day's label, or to the end of the text (nTextSize) for the last
// recorded day, and is read for at most kEntryReadLimit bytes. Nothing for a
// day that the table does not record (outside 1..nEntryCount, or past its
// last day slot): no slot of such a day is read.
std::optional<EntryWindow> EntryWindowOf(
    const DayOffsetTable& aTable, std::int32_t nDayIndex, std::int32_t nEntryCount, std::int32_t nTextSize);

// How reading a day's entry went.
enum class EntryStatus {
    // The entry was read, though it may have been empty or cut short by a
    // text that changed since the table was made.
    Read,
    // The bytes read do not begin with the day's label, or do not hold the
    // next day's label where the table puts it: the table no longer
    // describes the text. The texts are what those bytes give.
    Stale,
    // The table records no entry for that day; the text was not opened.
    NotRecorded,
    // The text could not be opened as a yearly text, or not be read.
    TextUnreadable,
};

struct DayEntry {
    EntryStatus status = EntryStatus::NotRecorded;
    std::string strScripture;
    std::string strComment;
    // Why the text could not be opened or read, when it could not.
    FileFault fault;
};

// Reads day nDayIndex's entry from the text file at strTextFile, which the
// table describes, and splits it into scripture and comment. The bytes read
// are checked against the table as they are: they must begin with the day's
// label of nYear, and hold the next day's label where the table puts it, each
// in any of the four date styles and standing whole. Both texts are empty
// unless the status is Read or Stale.
DayEntry ReadDayEntry(const std::string& strTextFile, const DayOffsetTable& aTable, std::int32_t nDayIndex,
    std::int32_t nEntryCount, std::int32_t nTextSize, std::int32_t nYear);
