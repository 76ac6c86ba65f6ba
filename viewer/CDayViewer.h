#pragma once

#include "core/DayOffsetTable.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

class CViewerHost;
struct DayEntry;

// Everything one run of the viewer knows: the start-up date, the year's two
// file names, the day table, the day shown and the two texts shown. It
// reaches the window only through its CViewerHost, and the files only through
// the free functions of textfile/ and entry/, which know nothing of it.
//
// The fields are public so that the dialog and its panels can read them, as
// the framework's own classes allow. In the program only the viewer writes
// them; tests and benchmarks set them to drive one step on its own.
class CDayViewer {
public:
    // Seconds since 1970-01-01 UTC, read once at start-up.
    using Clock = std::function<std::time_t()>;

    // The host must outlive the viewer.
    explicit CDayViewer(CViewerHost& host);
    CDayViewer(CViewerHost& host, Clock clock);

    CDayViewer(const CDayViewer&) = delete;
    CDayViewer& operator=(const CDayViewer&) = delete;

    // Start-up: reads the clock, loads the day table and shows today's
    // entry. False when the yearly text cannot be loaded; the load error
    // text then stays in m_strComment.
    bool Start();

    // The four ways of moving between days.
    void GoToday();
    void GoNext();
    void GoPrevious();
    // The user has just selected that position of the day list.
    void GoToListPosition(int nPosition);

    // Steps of the start-up and of showing a day; public so that each can be
    // driven on its own.

    // Reads the clock once and sets the date fields, both file names and the
    // load error text in m_strComment.
    void PrepareToday();
    // Fills the day table and the day list from a current and sound index
    // file, or else by scanning the text and writing a new index. False when
    // the text is missing, cannot be opened, is not a regular file, is too
    // large for 32-bit offsets or holds no day heading at all.
    bool LoadDays();
    // The index file was made strictly later than the text's last write.
    bool IsIndexCurrent() const;
    // Sets m_nDateStyle from January 2's heading near the start of the text;
    // leaves it as it is when none is found.
    void DetectDateStyle();
    // Records each day's heading, lists its label and sets the size, the
    // entry count (at least 1) and today's day index. False when not a
    // single day heading was found.
    bool ScanTextFile(std::FILE* pStream);
    // Reads day m_nCurrentDay into m_strScripture and m_strComment (both
    // empty for a day the table does not record, the load error text in
    // m_strComment when the text can no longer be opened), sets the caption
    // and refreshes the panels; does nothing until loaded. When the bytes
    // read show that the table no longer describes the text, the day list
    // and the table are built again from the text first, as on a first
    // start, and the day's position is selected in the new list; a text
    // that then holds no day heading leaves the viewer unloaded, with the
    // load error text shown.
    void ShowEntry();
    // Sets the caption "Quorvel for <weekday>, <date>" for that day index.
    void SetTitle(std::int32_t nDayIndex);

    std::int32_t m_nYear = 0;
    std::int32_t m_nMonth = 0;
    std::int32_t m_nDay = 0;
    std::int32_t m_nYearDay = 0;
    std::int32_t m_nCurrentDay = 0;
    std::int32_t m_nEntryCount = 0;
    std::int32_t m_nDateStyle = 0;
    std::int32_t m_nFileSize = 0;
    DayOffsetTable m_aDayOffsets {};
    bool m_bLoaded = false;
    std::string m_strTextFile;
    std::string m_strIndexFile;
    std::string m_strScripture;
    std::string m_strComment;

private:
    // The scan path of the load: detects the style, scans the text and
    // writes a new index, unless the text changed while it was read.
    bool LoadFromText();
    // Empties the day list and loads it and the table from the text again,
    // keeping the day shown; false, and no longer loaded, when the text
    // cannot be loaded.
    bool RebuildDayTable();
    DayEntry ReadCurrentEntry() const;
    void ShowSelectedDay();

    CViewerHost& m_host;
    Clock m_clock;
};
