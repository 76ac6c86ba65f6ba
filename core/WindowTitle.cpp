/*
 * Builds the caption by turning the day index into a month and day, from which both the weekday
 * and the date label are then derived.
 */
#include "core/WindowTitle.h"

#include "core/Calendar.h"
#include "core/CoreStrings.h"
#include "core/DateLabel.h"

std::string FormatWindowTitle(std::int32_t nYear, std::int32_t nDayIndex)
{
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, nYear);
    const std::string strWeekday = CoreString(IDS_FIRST_WEEKDAY + WeekdayIndex(nMonth, nDay, nYear));
    return std::string(kProgramTitle) + " for " + strWeekday + ", " + FormatDateLabel(nMonth, nDay, kStyleFullPadded);
}
