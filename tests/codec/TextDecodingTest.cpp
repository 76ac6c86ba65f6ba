/*
 * Checks how bytes become characters: as UTF-8 when the whole text is valid, otherwise one
 * character per byte from the Western code page. Tables of cases drive the decoding and control
 * character tests, while two plain tests check that the code page and the UTF-8 encoder can be
 * reversed.
 */
#include "codec/TextDecoding.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DecodeCase {
    const char* pszName;
    std::string strBytes;
    // False for plain ASCII and for empty text too: true needs at least one valid sequence of
    // several bytes.
    bool bUtf8;
    std::u32string strCharacters;
};

class DecodeTextTest : public testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeTextTest, ReadsValidUtf8AsUtf8AndAnythingElseInTheWesternCodePage)
{
    const auto& c = GetParam();
    EXPECT_EQ(IsUtf8Text(c.strBytes), c.bUtf8);
    EXPECT_EQ(DecodeText(c.strBytes), c.strCharacters);
}

// Malformed UTF-8 is never repaired or dropped; its bytes show up singly. The overlong E0 80 AF
// becomes U+00E0, U+20AC and U+00AF, since 80 is the euro sign in the code page. The five bytes
// the code page leaves open become the control characters of the same number. The text with a zero
// byte gives its length, as a bare literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(TextDecoding, DecodeTextTest,
    testing::Values(DecodeCase { "empty", "", false, U"" },
        DecodeCase { "ascii_reads_the_same_either_way", "Love & peace", false, U"Love & peace" },
        DecodeCase { "utf8_two_three_and_four_bytes", "caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x93\x96", true,
            U"caf\u00E9 \u2014 \U0001F4D6" },
        DecodeCase { "utf8_largest_character", "\xF4\x8F\xBF\xBF", true, U"\U0010FFFF" },
        DecodeCase {
            "western_quotes_and_dash", "\x93Love\x94 \x97 caf\xE9", false, U"\u201CLove\u201D \u2014 caf\u00E9" },
        DecodeCase { "western_bytes_the_code_page_leaves_open", "\x81\x8D\x8F\x90\x9D", false,
            U"\u0081\u008D\u008F\u0090\u009D" },
        // One bad sequence sends the whole text to the code page.
        DecodeCase { "utf8_with_one_western_byte", "caf\xC3\xA9 \xE9", false, U"caf\u00C3\u00A9 \u00E9" },
        DecodeCase { "overlong_slash", "\xC0\xAF", false, U"\u00C0\u00AF" },
        DecodeCase { "overlong_three_bytes", "\xE0\x80\xAF", false, U"\u00E0\u20AC\u00AF" },
        DecodeCase { "surrogate", "\xED\xA0\x80", false, U"\u00ED\u00A0\u20AC" },
        DecodeCase { "above_u10ffff", "\xF4\x90\x80\x80", false, U"\u00F4\u0090\u20AC\u20AC" },
        DecodeCase { "sequence_cut_by_the_end", "caf\xC3", false, U"caf\u00C3" },
        DecodeCase { "lone_continuation_byte", "a\x80z", false, U"a\u20ACz" },
        DecodeCase { "zero_byte_is_a_character", std::string("a\0b", 3), false, std::u32string(U"a\0b", 3) }),
    CaseName());

TEST(TextDecoding, EveryByteOfTheCodePageHasOneCharacterThatMapsBack)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int nByte = 0; nByte < 256; ++nByte) {
        const auto byte = static_cast<unsigned char>(nByte);
        EXPECT_EQ(WesternByte(WesternCharacter(byte)), byte) << nByte;
    }
    EXPECT_EQ(WesternByte(U'\u03A9'), std::nullopt) << "omega is not in the code page";
    // Bytes and characters of equal number are not interchangeable here: byte 0x80 maps to U+20AC,
    // so U+0080 has no byte.
    EXPECT_EQ(WesternByte(U'\u0080'), std::nullopt) << "0x80 stands for the euro sign";
}

TEST(TextDecoding, Utf8EncodingReadsBackAsTheSameCharacters)
{
    const std::u32string strText = U"a\u00E9\u2014\U0001F4D6\U0010FFFF";
    std::string strBytes;
    for (const char32_t ch : strText)
        AppendUtf8(strBytes, ch);
    // The five characters take 1, 2, 3, 4 and 4 bytes, so each length of sequence is covered up to
    // the largest character.
    EXPECT_EQ(strBytes, "a\xC3\xA9\xE2\x80\x94\xF0\x9F\x93\x96\xF4\x8F\xBF\xBF");
    EXPECT_EQ(DecodeText(strBytes), strText);
}

struct ControlCase {
    const char* pszName;
    char32_t ch;
    bool bControl;
};

class ControlCharacterTest : public testing::TestWithParam<ControlCase> { };

TEST_P(ControlCharacterTest, C0DeleteAndC1AreControls)
{
    EXPECT_EQ(IsControlCharacter(GetParam().ch), GetParam().bControl);
}

// The rows sit on both sides of each edge: 1F and the blank, the tilde and 7F, 9F and A0.
INSTANTIATE_TEST_SUITE_P(TextDecoding, ControlCharacterTest,
    testing::Values(ControlCase { "nul", U'\0', true }, ControlCase { "escape", U'\x1B', true },
        ControlCase { "unit_separator", U'\x1F', true }, ControlCase { "blank", U' ', false },
        ControlCase { "tilde", U'~', false }, ControlCase { "delete", U'\x7F', true },
        ControlCase { "first_c1", U'\u0080', true }, ControlCase { "csi", U'\u009B', true },
        ControlCase { "last_c1", U'\u009F', true }, ControlCase { "no_break_space", U'\u00A0', false },
        ControlCase { "em_dash", U'\u2014', false }),
    CaseName());

}
