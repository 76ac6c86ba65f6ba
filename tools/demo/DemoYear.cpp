#include "tools/demo/DemoYear.h"

#include "core/Calendar.h"
#include "core/DateLabel.h"
#include "tools/demo/PlaceholderText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

std::uint64_t EntrySeed(int year, int dayOfYear)
{
    return static_cast<std::uint64_t>(year) * 1000U + static_cast<std::uint64_t>(dayOfYear);
}

}

std::string YearStem(int year)
{
    int since1900 = year - 1900;
    if (since1900 > 99)
        since1900 -= 100;
    std::string const digits = std::to_string(since1900);
    std::string stem(digits.size() < 2 ? 1 : 0, '0');
    stem += digits;
    return stem;
}

std::string DemoEntries(DemoOptions const& options)
{
    std::string const eol = options.LineEnd();
    int const days = std::min(options.days, IsLeapYear(options.year) ? 366 : 365);
    std::string text;
    int dayOfYear = 0;
    for (int month = 1; month <= 12 && dayOfYear < days; ++month) {
        for (int day = 1; day <= DaysInMonth(month, options.year) && dayOfYear < days; ++day) {
            ++dayOfYear;
            PlaceholderText words(EntrySeed(options.year, dayOfYear));
            std::string const reference = words.Reference();
            std::size_t const withReference = reference.size() + 1;
            std::string scripture
                = words.Paragraph(options.scriptureMin - withReference, options.scriptureMax - withReference);
            scripture += ' ';
            scripture += reference;
            std::string const comment = words.Paragraph(options.commentMin, options.commentMax);

            text += FormatDateLabel(month, day, options.style);
            text += eol + eol;
            text += scripture;
            text += eol + eol;
            text += comment;
            text += eol + eol;
        }
    }
    return text;
}

std::string FillerBlock(std::string const& lineEnd)
{
    std::string block;
    for (std::string_view sentence : PlaceholderText::Sentences()) {
        block += sentence;
        block += lineEnd + lineEnd;
    }
    return block;
}
