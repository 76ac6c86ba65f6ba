/*
 * Checks which of four date styles DetectTextDateStyle reads from a yearly text, and where it took
 * the label from. Each table row carries a function that makes a text; the test body writes that
 * text as 01.txt in a fresh current folder, runs the detection on it and compares the outcome with
 * the row. One table looks at the style alone, the other also at the label's place and the read
 * error. A last test covers a name with no regular file behind it.
 */
#include "core/DateLabel.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "textfile/DateStyleDetection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

// A first entry padded so that January 2's heading starts at nOffset.
std::string HeadingAt(std::size_t nOffset, const std::string& strHeading, const std::string& strAfter = "\r\n")
{
    std::string strText = "Jan 1\r\n\r\nScripture.\r\n\r\n";
    // The 23 bytes above, the filler and its line end add up to nOffset: for 3005 the filler is
    // 2980 bytes. nOffset must be at least 25, as a smaller one wraps the unsigned subtraction and
    // std::string throws.
    strText += std::string(nOffset - strText.size() - 2, 'x') + "\r\n";
    // strAfter touches the heading, so a row can turn "Jan 2" into "Jan 20" by starting it with a
    // digit.
    return strText + strHeading + strAfter + "\r\nScripture.\r\n\r\nComment.\r\n\r\n";
}

struct StyleCase {
    // CaseName makes this the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* pszName;
    std::function<std::string()> makeText;
    // Style 0 is a real form, "January 02", so only nullopt can stand for no style found.
    std::optional<DateStyle> nExpected;
};

class DetectDateStyleTest : public testing::TestWithParam<StyleCase> { };

TEST_P(DetectDateStyleTest, FindsTheFormOfJanuaryTwo)
{
    // Must come before the write: 01.txt is a relative name and lands in whatever folder is
    // current.
    TempFolder folder;
    WriteFile("01.txt", GetParam().makeText());
    EXPECT_EQ(DetectTextDateStyle("01.txt").nStyle, GetParam().nExpected);
}

// Styles 0 to 3 head the second day "January 02", "January 2", "Jan 02" and "Jan 2". The offsets
// 3005 and 3006 put the end of "Jan 2" at byte 3010 and one past it.
INSTANTIATE_TEST_SUITE_P(DateStyle, DetectDateStyleTest,
    testing::Values(StyleCase { "full_padded", [] { return MakeYearText(2001, 0, 10); }, 0 },
        StyleCase { "full", [] { return MakeYearText(2001, 1, 10); }, 1 },
        StyleCase { "short_padded", [] { return MakeYearText(2001, 2, 10); }, 2 },
        StyleCase { "short", [] { return MakeYearText(2001, 3, 10); }, 3 },
        StyleCase { "heading_past_the_sample", [] { return HeadingAt(3006, "Jan 2"); }, 3 },
        StyleCase { "heading_ends_at_the_sample_limit", [] { return HeadingAt(3005, "Jan 2"); }, 3 },
        StyleCase {
            "digit_past_the_sample_limit", [] { return HeadingAt(3005, "Jan 2", "0 is no heading"); }, std::nullopt },
        StyleCase {
            "heading_at_the_first_byte", [] { return std::string("Jan 2\r\n\r\nScripture.\r\n"); }, std::nullopt },
        StyleCase { "both_forms_take_the_later_style",
            [] { return MakeEntry("January 1", "Read January 2 too.", "C") + MakeEntry("Jan 2", "S", "C"); }, 3 },
        StyleCase { "january_20_is_not_january_2",
            [] { return MakeEntry("January 01", "Until January 20.", "C") + MakeEntry("January 02", "S", "C"); }, 0 },
        StyleCase { "zero_byte_is_an_ordinary_byte",
            [] { return MakeEntry("Jan 1", std::string("S\0S", 3), "C") + MakeEntry("Jan 2", "S", "C"); }, 3 },
        StyleCase { "short_file_ending_in_the_heading", [] { return std::string("Jan 1\r\n\r\nJan 2"); }, 3 },
        StyleCase { "empty_file", [] { return std::string(); }, std::nullopt }),
    CaseName());

// The first days of 2001 in nStyle, January 1's scripture nPadding bytes
// longer and every comment as entryComment gives it.
std::string Year(
    DateStyle nStyle, std::size_t nPadding = 0,
    const std::function<std::string(int)>& entryComment = [](int nDayIndex) { return CommentOf(nDayIndex); })
{
    // Padding only day 1 shifts every later heading by the same amount: Year(0, 5000) puts
    // "January 02" at byte 5058.
    return BuildYearText(2001, nStyle, 10, [&](int nDayIndex) {
        return EntryTexts { ScriptureOf(nDayIndex) + std::string(nDayIndex == 1 ? nPadding : 0, '.'),
            entryComment(nDayIndex) };
    }).strText;
}

struct PlaceCase {
    const char* pszName;
    std::function<std::string()> makeText;
    std::optional<DateStyle> nStyle;
    LabelPlace place;
};

class HeadingPlaceTest : public testing::TestWithParam<PlaceCase> { };

// January 2's heading at a line start gives the form, however far into the
// text it stands, whatever a scripture or comment mentions; only a text
// without one is judged by the first rule.
TEST_P(HeadingPlaceTest, TakesTheFormOfJanuaryTwosHeadingAtALineStart)
{
    TempFolder folder;
    WriteFile("01.txt", GetParam().makeText());
    const DetectedStyle detected = DetectTextDateStyle("01.txt");
    EXPECT_EQ(detected.nStyle, GetParam().nStyle);
    // The style alone can't tell which rule answered, as both can give the same one.
    EXPECT_EQ(detected.place, GetParam().place);
    EXPECT_EQ(detected.nReadError, 0);
}

INSTANTIATE_TEST_SUITE_P(DateStyle, HeadingPlaceTest,
    testing::Values(
        PlaceCase { "long_first_entry_full_padded", [] { return Year(0, 5000); }, 0, LabelPlace::LineStart },
        PlaceCase { "long_first_entry_full", [] { return Year(1, 5000); }, 1, LabelPlace::LineStart },
        PlaceCase { "long_first_entry_short_padded", [] { return Year(2, 5000); }, 2, LabelPlace::LineStart },
        PlaceCase { "long_first_entry_short", [] { return Year(3, 5000); }, 3, LabelPlace::LineStart },
        PlaceCase { "heading_past_the_first_read", [] { return Year(1, 300 * 1024); }, 1, LabelPlace::LineStart },
        PlaceCase { "mention_of_jan_2_in_a_padded_comment",
            [] { return Year(0, 0, [](int nDay) { return nDay == 1 ? "Tomorrow, Jan 2, we read on." : "C"; }); }, 0,
            LabelPlace::LineStart },
        PlaceCase { "unpadded_mention_in_every_comment",
            [] { return Year(0, 0, [](int nDay) { return "Comment for January " + std::to_string(nDay) + "."; }); }, 0,
            LabelPlace::LineStart },
        PlaceCase { "mention_at_the_start_of_a_wrapped_line_comes_first",
            [] { return Year(0, 0, [](int nDay) { return nDay == 1 ? "Read on\r\nJan 2 too." : "C"; }); }, 3,
            LabelPlace::LineStart },
        PlaceCase { "heading_after_blanks_and_a_tab",
            [] { return MakeEntry("January 1", "S", "C") + " \t " + MakeEntry("January 2", "S", "C"); }, 1,
            LabelPlace::LineStart },
        PlaceCase { "cr_only_line_ends", [] { return MakeYearText(2001, 3, 3, "\r"); }, 3, LabelPlace::LineStart },
        PlaceCase { "lf_only_line_ends", [] { return MakeYearText(2001, 2, 3, "\n"); }, 2, LabelPlace::LineStart },
        PlaceCase { "january_2_right_after_a_byte_order_mark",
            [] { return "\xEF\xBB\xBF" + MakeEntry("Jan 2", "S", "C"); }, 3, LabelPlace::LineStart },
        // The headings stand mid-line: the first rule reads them.
        PlaceCase { "headings_mid_line",
            [] { return "Day: " + MakeEntry("January 01", "S", "C") + "Day: " + MakeEntry("January 02", "S", "C"); }, 0,
            LabelPlace::Anywhere },
        PlaceCase { "heading_mid_line_past_the_sample",
            [] {
                // The second heading stands at byte 5028, after "Day: ", so neither the line
                // starts nor the sample yield a style.
                return "Day: " + MakeEntry("Jan 1", std::string(5000, 's'), "C")
                    + "Day: " + MakeEntry("Jan 2", "S", "C");
            },
            std::nullopt, LabelPlace::Anywhere },
        PlaceCase { "heading_at_the_first_byte_alone", [] { return MakeEntry("Jan 2", "S", "C"); }, std::nullopt,
            LabelPlace::Anywhere }),
    CaseName());

TEST(DateStyle, MissingOrNonRegularTextHasNoStyle)
{
    TempFolder folder;
    EXPECT_EQ(DetectTextDateStyle("01.txt").nStyle, std::nullopt);

    // A folder needs its own check: on Linux, fopen can open one for reading, and only the read
    // fails.
    std::filesystem::create_directory("01.txt");
    EXPECT_EQ(DetectTextDateStyle("01.txt").nStyle, std::nullopt);
}

}
