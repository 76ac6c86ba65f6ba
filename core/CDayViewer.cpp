/*
 * Runs the start-up and the moves between days. Start must come before the moves, since it sets
 * the date and file names and has LoadDays load the day table. Each move sets m_nCurrentDay, which
 * counts from 1, and then has ShowEntry show that day.
 */
#include "core/CDayViewer.h"

#include "core/CoreStrings.h"
#include "core/CViewerHost.h"
#include "core/LocalDate.h"
#include "core/WindowTitle.h"
#include "core/YearFiles.h"

#include <utility>

CDayViewer::CDayViewer(CViewerHost& host)
    : CDayViewer(host, [] { return std::time(nullptr); })
{
}

CDayViewer::CDayViewer(CViewerHost& host, Clock clock)
    : m_host(host)
    , m_clock(std::move(clock))
{
}

void CDayViewer::PrepareToday()
{
    const LocalDate today = LocalDateOf(m_clock());

    m_strComment = LoadErrorText();

    m_nYear = today.nYear;
    m_nMonth = today.nMonth;
    m_nDay = today.nDay;
    m_nYearDay = today.nYearDay;

    m_strIndexFile = IndexFileName(m_nYear);
    m_strTextFile = TextFileName(m_nYear);
}

bool CDayViewer::Start()
{
    // Cleared first, so that a failed second start does not keep the flag of an earlier one.
    m_bLoaded = false;
    PrepareToday();
    m_host.ResetDayList();
    if (!LoadDays())
        return false;
    m_bLoaded = true;
    ShowSelectedDay();
    return true;
}

void CDayViewer::GoToday()
{
    // m_nYearDay counts from 0 and day indexes from 1.
    m_nCurrentDay = m_nYearDay + 1;
    ShowSelectedDay();
}

void CDayViewer::GoNext()
{
    // The last entry is followed by day 1, and so is a day past it, which GoToday can reach in a
    // short text.
    m_nCurrentDay = m_nCurrentDay < m_nEntryCount ? m_nCurrentDay + 1 : 1;
    ShowSelectedDay();
}

void CDayViewer::GoPrevious()
{
    m_nCurrentDay = m_nCurrentDay == 1 ? m_nEntryCount : m_nCurrentDay - 1;
    ShowSelectedDay();
}

void CDayViewer::GoToListPosition(int nPosition)
{
    // The selection already stands where the user put it, and the focus
    // stays in the date selector.
    m_nCurrentDay = nPosition + 1;
    ShowEntry();
}

void CDayViewer::ShowSelectedDay()
{
    m_host.SelectDayListPosition(m_nCurrentDay - 1);
    ShowEntry();
    m_host.FocusDayList();
}

void CDayViewer::SetTitle(std::int32_t nDayIndex)
{
    m_host.SetCaption(FormatWindowTitle(m_nYear, nDayIndex));
}
