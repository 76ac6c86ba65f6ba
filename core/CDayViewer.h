#pragma once

#include "core/DayOffsetTable.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

class CViewerHost;

// Everything one run of the viewer knows: the start-up date, the year's two
// file names, the day table, the day shown and the two texts shown. It
// reaches the window only through its CViewerHost.
//
// The fields are public so that the dialog and its panels can read them, as
// the framework's own classes allow; only the viewer writes them.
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
    void PrepareToday();
    bool LoadDays();
    bool IsIndexCurrent() const;
    void DetectDateStyle();
    bool ScanTextFile(std::FILE* pStream);
    void ShowEntry();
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
    void ShowSelectedDay();

    CViewerHost& m_host;
    Clock m_clock;
};
