#include "codec/SafeText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct SafeCase {
    const char* pszName;
    std::string strBytes;
    std::string strTerminal;
    std::string strClipboard;
    // What TerminalLine makes of it, when not the terminal's text.
    std::optional<std::string> strLine = std::nullopt;
};

class SafeTextTest : public testing::TestWithParam<SafeCase> { };

TEST_P(SafeTextTest, KeepsTheCharactersAndNoCommand)
{
    const auto& c = GetParam();
    EXPECT_EQ(TerminalText(c.strBytes), c.strTerminal);
    EXPECT_EQ(ClipboardText(c.strBytes), c.strClipboard);
    EXPECT_EQ(TerminalLine(c.strBytes), c.strLine.value_or(c.strTerminal));
}

// U+FFFD in UTF-8.
#define REPLACED "\xEF\xBF\xBD"

INSTANTIATE_TEST_SUITE_P(SafeText, SafeTextTest,
    testing::Values(SafeCase { "ascii_as_it_stands", "Love & peace", "Love & peace", "Love & peace" },
        SafeCase { "line_ends_stay_but_on_one_line", "a\r\nb\nc\rd", "a\r\nb\nc\rd", "a\r\nb\nc\rd",
            "a" REPLACED REPLACED "b" REPLACED "c" REPLACED "d" },
        SafeCase { "tab_stays_only_on_the_clipboard", "a\tb", "a" REPLACED "b", "a\tb" },
        SafeCase {
            "utf8_as_it_stands", "caf\xC3\xA9 \xE2\x80\x94", "caf\xC3\xA9 \xE2\x80\x94", "caf\xC3\xA9 \xE2\x80\x94" },
        SafeCase { "western_as_utf8",
            "\x93"
            "caf\xE9\x94",
            "\xE2\x80\x9C"
            "caf\xC3\xA9\xE2\x80\x9D",
            "\xE2\x80\x9C"
            "caf\xC3\xA9\xE2\x80\x9D" },
        // A title set and the screen cleared: ESC ] 0 ; ... BEL, ESC [ 2 J.
        SafeCase { "escape_sequences", "\x1B]0;owned\x07\x1B[2J!", REPLACED "]0;owned" REPLACED REPLACED "[2J!",
            "]0;owned[2J!" },
        SafeCase { "zero_byte_and_delete", std::string("a\0b\x7F", 4), "a" REPLACED "b" REPLACED, "ab" },
        // A byte the Western code page leaves open stands for a C1 control.
        SafeCase { "c1_in_western_text",
            "a\x9D"
            "2J\xE9",
            "a" REPLACED "2J\xC3\xA9", "a2J\xC3\xA9" },
        // CSI as UTF-8.
        SafeCase { "c1_in_utf8_text",
            "a\xC2\x9B"
            "2J\xC3\xA9",
            "a" REPLACED "2J\xC3\xA9", "a2J\xC3\xA9" },
        // U+202E, which would show what follows it backwards, and U+2066 and
        // U+2069, an isolate around "txt"; the window and the clipboard keep
        // them, as right-to-left text needs them.
        SafeCase { "bidirectional_overrides_and_isolates",
            "a\xE2\x80\xAE"
            "b\xE2\x81\xA6txt\xE2\x81\xA9",
            "a" REPLACED "b" REPLACED "txt" REPLACED,
            "a\xE2\x80\xAE"
            "b\xE2\x81\xA6txt\xE2\x81\xA9" },
        // U+200E, U+200F and U+061C, the marks; Hebrew letters stay.
        SafeCase { "bidirectional_marks", "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C\xD7\x90",
            REPLACED REPLACED REPLACED "\xD7\x90", "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C\xD7\x90" },
        // Just outside the ranges: U+2029, U+202F, U+2065 and U+206A stay.
        SafeCase { "next_to_the_bidirectional_controls", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
            "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA" }),
    CaseName());

}
