#include "core/CDayViewer.h"

#include "core/Calendar.h"
#include "core/CoreStrings.h"
#include "core/CViewerHost.h"
#include "core/DateLabel.h"

#include <utility>

namespace {

constexpr int kBaseYear = 1900;
constexpr int kYearsPerStem = 100;

// Years since 1900, less 100 once from 2000 on: 00 for 2000, 100 for 2100.
std::string YearStem(int nYearsSince1900)
{
    int nStem = nYearsSince1900;
    if (nStem > kYearsPerStem - 1)
        nStem -= kYearsPerStem;
    std::string strStem = std::to_string(nStem);
    if (strStem.size() < 2)
        strStem.insert(strStem.begin(), '0');
    return strStem;
}

}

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
    const std::time_t nNow = m_clock();
    std::tm local {};
    localtime_r(&nNow, &local);

    m_strComment = LoadErrorText();

    m_nYear = local.tm_year + kBaseYear;
    m_nMonth = local.tm_mon + 1;
    m_nDay = local.tm_mday;
    m_nYearDay = local.tm_yday;

    const std::string strStem = YearStem(local.tm_year);
    m_strIndexFile = strStem + ".qvi";
    m_strTextFile = strStem + ".txt";
}

bool CDayViewer::Start()
{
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
    m_nCurrentDay = m_nYearDay + 1;
    ShowSelectedDay();
}

void CDayViewer::GoNext()
{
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
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, m_nYear);
    const std::string strWeekday = CoreString(IDS_FIRST_WEEKDAY + WeekdayIndex(nMonth, nDay, m_nYear));
    m_host.SetCaption("Quorvel for " + strWeekday + ", " + FormatDateLabel(nMonth, nDay, kStyleFullPadded));
}
