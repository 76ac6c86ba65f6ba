/*
 * Checks which of the four date styles is detected from the heading of January 2 in a yearly text,
 * and when none is. Each case builds its text in memory, writes it as 01.txt in a fresh current
 * folder and compares the detected style with the expected one.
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
    // This opening is 23 bytes and the padding line ends in 2 more, so offset 3005 takes 2980 x's.
    // An nOffset below 25 would wrap the unsigned subtraction.
    std::string strText = "Jan 1\r\n\r\nScripture.\r\n\r\n";
    strText += std::string(nOffset - strText.size() - 2, 'x') + "\r\n";
    return strText + strHeading + strAfter + "\r\nScripture.\r\n\r\nComment.\r\n\r\n";
}

struct StyleCase {
    const char* pszName;
    std::function<std::string()> makeText;
    // Empty when no style is to be found.
    std::optional<DateStyle> nExpected;
};

class DetectDateStyleTest : public testing::TestWithParam<StyleCase> { };

TEST_P(DetectDateStyleTest, FindsTheFormOfJanuaryTwo)
{
    TempFolder folder;
    WriteFile("01.txt", GetParam().makeText());
    EXPECT_EQ(DetectTextDateStyle("01.txt"), GetParam().nExpected);
}

// "Jan 2" at 3005 ends at byte 3010 and still counts; one byte later it does not. A "0" right
// after that limit must still be seen, since it makes the heading January 20.
INSTANTIATE_TEST_SUITE_P(DateStyle, DetectDateStyleTest,
    testing::Values(StyleCase { "full_padded", [] { return MakeYearText(2001, 0, 10); }, 0 },
        StyleCase { "full", [] { return MakeYearText(2001, 1, 10); }, 1 },
        StyleCase { "short_padded", [] { return MakeYearText(2001, 2, 10); }, 2 },
        StyleCase { "short", [] { return MakeYearText(2001, 3, 10); }, 3 },
        StyleCase { "heading_past_the_sample", [] { return HeadingAt(3006, "Jan 2"); }, std::nullopt },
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

TEST(DateStyle, MissingOrNonRegularTextHasNoStyle)
{
    TempFolder folder;
    EXPECT_EQ(DetectTextDateStyle("01.txt"), std::nullopt);

    // A folder now takes the same name, so the path exists but is no regular file.
    std::filesystem::create_directory("01.txt");
    EXPECT_EQ(DetectTextDateStyle("01.txt"), std::nullopt);
}

}
