/*
 * Looks for the year's labels day by day through one TextWindow and hands each hit to the callback
 * at once, so the caller has received the earlier days even when a later one is missing.
 */
#include "textfile/DayScan.h"

#include "core/DateLabel.h"
#include "core/DaysOfYear.h"

#include <optional>
#include <span>
#include <string>

TextScan ScanDayLabels(
    std::FILE* pStream, std::int32_t nYear, DateStyle nStyle, LabelPlace place, const DayFound& onDay)
{
    TextScan scan;
    TextWindow window(pStream);
    scan.nTextSize = window.TextSize();
    for (const YearDay day : DaysOfYear(nYear)) {
        const std::string strLabel = FormatDateLabel(day.nMonth, day.nDay, nStyle);
        const std::span<const std::string> aLabel(&strLabel, 1);
        std::optional<std::int32_t> nAnywhere;
        auto found = window.Find(aLabel, place, &nAnywhere);
        // A failed read also leaves found empty, so the error is checked before the window is
        // moved back.
        if (!found && nAnywhere && window.ReadError() == 0) {
            window.MoveTo(*nAnywhere);
            found = window.Find(aLabel, LabelPlace::Anywhere);
        }
        if (!found)
            break;
        scan.nDaysFound = day.nDayIndex;
        onDay(day.nDayIndex, found->nOffset, strLabel);
    }
    scan.nReadError = window.ReadError();
    return scan;
}
