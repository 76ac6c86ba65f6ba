#include "tools/demo/DemoYear.h"

#include "core/Calendar.h"
#include "core/DateLabel.h"
#include "tools/demo/PlaceholderText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

std::uint64_t EntrySeed(int nYear, int nDayOfYear)
{
    return static_cast<std::uint64_t>(nYear) * 1000U + static_cast<std::uint64_t>(nDayOfYear);
}

}

std::string YearStem(int nYear)
{
    int nSince1900 = nYear - 1900;
    if (nSince1900 > 99)
        nSince1900 -= 100;
    const std::string strDigits = std::to_string(nSince1900);
    std::string strStem(strDigits.size() < 2 ? 1 : 0, '0');
    strStem += strDigits;
    return strStem;
}

std::string DemoEntries(const DemoOptions& options)
{
    const std::string strEol = options.LineEnd();
    const int nDays = std::min(options.nDays, IsLeapYear(options.nYear) ? 366 : 365);
    std::string strText;
    int nDayOfYear = 0;
    for (int nMonth = 1; nMonth <= 12 && nDayOfYear < nDays; ++nMonth) {
        for (int nDay = 1; nDay <= DaysInMonth(nMonth, options.nYear) && nDayOfYear < nDays; ++nDay) {
            ++nDayOfYear;
            PlaceholderText words(EntrySeed(options.nYear, nDayOfYear));
            const std::string strReference = words.Reference();
            const std::size_t nWithReference = strReference.size() + 1;
            std::string strScripture
                = words.Paragraph(options.nScriptureMin - nWithReference, options.nScriptureMax - nWithReference);
            strScripture += ' ';
            strScripture += strReference;
            const std::string strComment = words.Paragraph(options.nCommentMin, options.nCommentMax);

            strText += FormatDateLabel(nMonth, nDay, options.nStyle);
            strText += strEol + strEol;
            strText += strScripture;
            strText += strEol + strEol;
            strText += strComment;
            strText += strEol + strEol;
        }
    }
    return strText;
}

std::string FillerBlock(const std::string& strLineEnd)
{
    std::string strBlock;
    for (const std::string_view strSentence : PlaceholderText::Sentences()) {
        strBlock += strSentence;
        strBlock += strLineEnd + strLineEnd;
    }
    return strBlock;
}
