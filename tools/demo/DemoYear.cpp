/*
 * Builds the text of a year in memory, one entry after another. Each entry gets its own generator,
 * so its words depend on the year, the day and the length ranges, but not on the entries before
 * it.
 */
#include "tools/demo/DemoYear.h"

#include "core/DateLabel.h"
#include "core/DaysOfYear.h"
#include "tools/demo/PlaceholderText.h"

#include <cstdint>
#include <string_view>

namespace {

// The day fills the last three decimal digits, so two days never share a seed: day 32 of 2026
// gives 2026032.
std::uint64_t EntrySeed(int nYear, int nDayOfYear)
{
    return static_cast<std::uint64_t>(nYear) * 1000U + static_cast<std::uint64_t>(nDayOfYear);
}

}

std::string DemoEntries(const DemoOptions& options)
{
    const std::string strEol = options.LineEnd();
    std::string strText;
    for (const YearDay day : DaysOfYear(options.nYear)) {
        if (day.nDayIndex > options.nDays)
            break;
        PlaceholderText words(EntrySeed(options.nYear, day.nDayIndex));
        // The reference, scripture and comment draw from one sequence in this order; changing the
        // order changes the text.
        const std::string strReference = words.Reference();
        // The reference and the blank before it count towards the scripture's length. "(Lamplight
        // 3:16)" takes 16 + 1 bytes, so a range of 100 to 250 leaves 83 to 233 for the paragraph.
        const std::size_t nWithReference = strReference.size() + 1;
        std::string strScripture
            = words.Paragraph(options.nScriptureMin - nWithReference, options.nScriptureMax - nWithReference);
        strScripture += ' ';
        strScripture += strReference;
        const std::string strComment = words.Paragraph(options.nCommentMin, options.nCommentMax);

        strText += FormatDateLabel(day.nMonth, day.nDay, options.nStyle);
        strText += strEol + strEol;
        strText += strScripture;
        strText += strEol + strEol;
        strText += strComment;
        strText += strEol + strEol;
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
