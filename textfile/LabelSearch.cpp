/*
 * Matches day labels and refuses one that runs on into another digit, both in a forward search and
 * at the start of a text.
 */
#include "textfile/LabelSearch.h"

#include "core/Calendar.h"
#include "core/DateLabel.h"

#include <string>

namespace {

bool IsDecimalDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}

std::optional<std::size_t> FindWholeLabel(
    std::string_view strText, std::string_view strLabel, std::size_t nFrom, bool bTextEnds)
{
    // A refused match resumes one byte on: "January 3" in "January 30, January 3." is passed over
    // at 0 and found at 12.
    for (std::size_t nAt = strText.find(strLabel, nFrom); nAt != std::string_view::npos;
         nAt = strText.find(strLabel, nAt + 1)) {
        const std::size_t nEnd = nAt + strLabel.size();
        // No later match can fit, so the search ends here either way.
        if (nEnd == strText.size())
            return bTextEnds ? std::optional<std::size_t>(nAt) : std::nullopt;
        if (!IsDecimalDigit(strText[nEnd]))
            return nAt;
    }
    return std::nullopt;
}

bool BeginsWithDayLabel(std::string_view strText, std::int32_t nDayIndex, std::int32_t nYear)
{
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, nYear);
    // Steps through the styles by number, so their constants must stay consecutive.
    for (DateStyle nStyle = kStyleFullPadded; nStyle <= kStyleShort; ++nStyle) {
        const std::string strLabel = FormatDateLabel(nMonth, nDay, nStyle);
        if (strText.starts_with(strLabel)
            && (strText.size() == strLabel.size() || !IsDecimalDigit(strText[strLabel.size()])))
            return true;
    }
    return false;
}
