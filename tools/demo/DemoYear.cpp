#include "tools/demo/DemoYear.h"

#include "tools/demo/PlaceholderText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> kMonthNames {
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
};
constexpr std::size_t kShortMonthLength = 3;

std::uint64_t EntrySeed(int year, int dayOfYear)
{
    return static_cast<std::uint64_t>(year) * 1000U + static_cast<std::uint64_t>(dayOfYear);
}

}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInYear(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

int DaysInMonth(int month, int year)
{
    constexpr std::array<int, 12> kDays { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kDays[static_cast<std::size_t>(month - 1)];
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

std::string DateLabel(int month, int day, int style)
{
    std::string_view name = kMonthNames[static_cast<std::size_t>(month - 1)];
    if (style >= 2)
        name = name.substr(0, kShortMonthLength);
    bool const leadingZero = style == 0 || style == 2;
    std::string label(name);
    label += ' ';
    if (leadingZero && day < 10)
        label += '0';
    label += std::to_string(day);
    return label;
}

std::string DemoEntries(DemoOptions const& options)
{
    std::string const eol = options.LineEnd();
    int const days = std::min(options.days, DaysInYear(options.year));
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

            text += DateLabel(month, day, options.style);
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
