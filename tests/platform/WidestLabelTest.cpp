/*
 * Checks that the drop-down list's quick search for its widest label agrees with measuring each
 * label in full. Fonts and label sets are combined, giving 4 x 5 = 20 tests, and each runs through
 * 25 pixel sizes. For every size the test takes the largest LabelWidth as the expected value and
 * compares WidestLabelWidth with it, first without and then with an earlier width to start from.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/detail/DropListDelegate.h"
#include "tests/support/CaseName.h"

namespace {

using platform::detail::DropListDelegate;

// Builds 12 x 31 = 372 labels without regard to the length of the month, so "February 31" is among
// them. Day 5 of March gives "March 05" when padded and "March 5" when not; from day 10 on the two
// forms are the same.
QStringList DayLabels(bool bShortMonths, bool bPadded)
{
    static const char* const kMonths[] = { "January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December" };
    QStringList labels;
    for (const char* pszMonth : kMonths) {
        const QString month = bShortMonths ? QString::fromLatin1(pszMonth).left(3) : QString::fromLatin1(pszMonth);
        for (int nDay = 1; nDay <= 31; ++nDay)
            labels.append(QStringLiteral("%1 %2").arg(month).arg(nDay, bPadded ? 2 : 1, 10, QLatin1Char('0')));
    }
    return labels;
}

struct FontRow {
    const char* pszName;
    const char* pszFamily;
    bool bBold;
    bool bItalic;
};

struct LabelSetRow {
    const char* pszName;
    QStringList labels;
};

class WidestLabelTest : public ::testing::TestWithParam<std::tuple<FontRow, LabelSetRow>> { };

// Whatever the box measures whole and whatever it only estimates, the result
// is the width of the widest label measured whole, at every size a dialog
// font takes from 96 to 192 dots per inch.
TEST_P(WidestLabelTest, EqualsMeasuringEveryLabelWhole)
{
    const auto& [fontRow, setRow] = GetParam();
    for (int nPixels = 8; nPixels <= 32; ++nPixels) {
        QFont font(QString::fromLatin1(fontRow.pszFamily));
        font.setPixelSize(nPixels);
        font.setBold(fontRow.bBold);
        font.setItalic(fontRow.bItalic);
        const QFontMetrics metrics(font);
        // Starting at 0 makes the expected width of an empty set 0.
        int nWidest = 0;
        for (const QString& label : setRow.labels)
            nWidest = std::max(nWidest, DropListDelegate::LabelWidth(metrics, label));
        EXPECT_EQ(DropListDelegate::WidestLabelWidth(metrics, setRow.labels), nWidest) << nPixels << " px";
        // The starting width exceeds that of every label, so it must come back unchanged: with a
        // widest label of 60, 65 goes in and 65 comes out.
        EXPECT_EQ(DropListDelegate::WidestLabelWidth(metrics, setRow.labels, nWidest + 5), nWidest + 5)
            << "a wider label measured before stays the widest";
    }
}

// Should a family be missing, Qt substitutes another; the comparison still holds, as both sides
// use the same metrics.
const FontRow kFonts[] = {
    { "sans", "Liberation Sans", false, false },
    { "serif_italic", "Liberation Serif", false, true },
    { "sans_bold", "DejaVu Sans", true, false },
    { "serif_bold_italic", "DejaVu Serif", true, true },
};

const LabelSetRow kLabelSets[] = {
    { "March_05", DayLabels(false, true) },
    { "March_5", DayLabels(false, false) },
    { "Mar_05", DayLabels(true, true) },
    { "Mar_5", DayLabels(true, false) },
    // Tails that differ in their ink but not their advance, and heads of
    // several words: each group's tail decides within it.
    { "mixed", { "AV AV", "AV Aj", "AV Af", "fff f", "WWW", "Wa Wa Wa", "Wa Wa Wf", "1/2", "11/30", "a  b", " ", "" } },
};

// CaseName cannot serve here, since the parameter is a tuple without a pszName of its own. Joining
// both names keeps each test name unique, as GoogleTest requires, for example "sans_March_05".
struct CombinedName {
    std::string operator()(const ::testing::TestParamInfo<std::tuple<FontRow, LabelSetRow>>& info) const
    {
        return std::string(std::get<0>(info.param).pszName) + "_" + std::get<1>(info.param).pszName;
    }
};

INSTANTIATE_TEST_SUITE_P(Table, WidestLabelTest,
    ::testing::Combine(::testing::ValuesIn(kFonts), ::testing::ValuesIn(kLabelSets)), CombinedName());

} // namespace
