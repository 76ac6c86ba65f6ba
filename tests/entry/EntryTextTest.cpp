/*
 * Tests the three text steps behind a day's entry, each on strings alone. ExpandUnixLineEnds turns
 * LF into CR LF, NormalizeEntryText drops the heading and joins wrapped lines, and SplitEntry cuts
 * scripture from comment. They depend on that order: a text without CR is emptied by normalizing,
 * and a wrap not yet joined would end a section in the split.
 */
#include "entry/EntryText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct TextCase {
    const char* pszName;
    std::string strInput;
    std::string strExpected;
};

class NormalizeEntryTextTest : public testing::TestWithParam<TextCase> { };

TEST_P(NormalizeEntryTextTest, DropsTheHeadingAndJoinsWrappedLines)
{
    std::string strText = GetParam().strInput;
    NormalizeEntryText(strText);
    EXPECT_EQ(strText, GetParam().strExpected);
}

const std::string kHeading = "January 01\r\n\r\n";

// A CR LF becomes a blank unless an LF stands before it or a CR after it; in a blank line each
// pair has such a neighbour, so both stay. A CR before it does not prevent joining: A, CR, CR LF,
// B gives A, CR, blank, B. The heading reaches to the first CR, so one ending in a bare LF takes
// the next line with it, and a text without CR is lost whole.
INSTANTIATE_TEST_SUITE_P(EntryText, NormalizeEntryTextTest,
    testing::Values(TextCase { "single_line_end_joins", kHeading + "A\r\nB", "A B" },
        TextCase { "blank_line_stays", kHeading + "A\r\n\r\nB", "A\r\n\r\nB" },
        TextCase { "three_line_ends_stay", kHeading + "A\r\n\r\n\r\nB", "A\r\n\r\n\r\nB" },
        TextCase { "lone_lf_stays", kHeading + "A\nB", "A\nB" },
        TextCase { "lone_cr_stays", kHeading + "A\rB", "A\rB" },
        TextCase { "line_end_after_lf_stays", kHeading + "A\n\r\nB", "A\n\r\nB" },
        TextCase { "line_end_before_cr_stays", kHeading + "A\r\n\rB", "A\r\n\rB" },
        TextCase { "line_end_after_cr_joins", kHeading + "A\r\r\nB", "A\r B" },
        TextCase { "line_end_at_the_end_joins", kHeading + "A\r\n", "A " },
        TextCase { "heading_text_after_the_label_is_dropped", "January 01 (Monday)\r\n\r\nA", "A" },
        TextCase { "heading_alone", "January 01\r\n\r\n", "" }, TextCase { "no_cr_at_all", "January 01\n\nA\nB", "" },
        TextCase { "heading_ending_in_lf_drops_the_next_line", "January 01\nA\r\n\r\nB\r\n", "B " }),
    CaseName());

struct SplitCase {
    const char* pszName;
    std::string strText;
    std::string strScripture;
    std::string strComment;
};

class SplitEntryTest : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitEntryTest, CutsScriptureFromComment)
{
    // Filled beforehand to show that both outputs are overwritten, also when a section is empty.
    std::string strScripture = "stale";
    std::string strComment = "stale";
    SplitEntry(GetParam().strText, strScripture, strComment);
    EXPECT_EQ(strScripture, GetParam().strScripture);
    EXPECT_EQ(strComment, GetParam().strComment);
}

// Any CR or LF ends a section, and the run of them behind it is skipped. A text that starts with
// line ends therefore has an empty scripture, and whatever follows the comment is dropped.
INSTANTIATE_TEST_SUITE_P(EntryText, SplitEntryTest,
    testing::Values(SplitCase { "scripture_and_comment", "S\r\n\r\nC\r\n\r\nNext", "S", "C" },
        SplitCase { "comment_to_the_end", "S\r\n\r\nC", "S", "C" }, SplitCase { "no_line_end", "S", "S", "" },
        SplitCase { "line_end_then_nothing", "S\r\n\r\n", "S", "" },
        SplitCase { "lone_lf_and_cr_end_sections", "S\nC\rRest", "S", "C" },
        SplitCase { "empty_scripture", "\r\n\r\nC\r\n", "", "C" }, SplitCase { "empty_text", "", "", "" }),
    CaseName());

struct EntryLengthCase {
    const char* pszName;
    std::string strInput;
    // Counted in bytes before expansion. It may exceed the text, which then counts as the entry in
    // full.
    std::size_t nEntryLength;
    std::string strExpected;
};

class EntryLineEndsTest : public testing::TestWithParam<EntryLengthCase> { };

// The entry's own bytes decide; those of the next day's heading read with
// it are left as they stand.
TEST_P(EntryLineEndsTest, AreDecidedOnTheEntrysOwnBytes)
{
    std::string strText = GetParam().strInput;
    ExpandUnixLineEnds(strText, GetParam().nEntryLength);
    EXPECT_EQ(strText, GetParam().strExpected);
}

// In the first row H, LF, LF, A, LF, LF are the 6 bytes of the entry; they hold no CR and are
// expanded, though CRs follow. In the second the 10 entry bytes hold CRs, so nothing changes.
INSTANTIATE_TEST_SUITE_P(EntryText, EntryLineEndsTest,
    testing::Values(EntryLengthCase { "unix_entry_before_a_windows_heading", "H\n\nA\n\nNext\r\n\r\nS", 6,
                        "H\r\n\r\nA\r\n\r\nNext\r\n\r\nS" },
        EntryLengthCase {
            "windows_entry_before_a_unix_heading", "H\r\n\r\nA\r\n\r\nNext\n\nS", 10, "H\r\n\r\nA\r\n\r\nNext\n\nS" },
        EntryLengthCase { "unix_entry_before_a_unix_heading", "H\n\nA\n\nNext\n\nS", 6, "H\r\n\r\nA\r\n\r\nNext\n\nS" },
        EntryLengthCase { "length_past_the_text", "H\n\nA", 100, "H\r\n\r\nA" }),
    CaseName());

class ExpandUnixLineEndsTest : public testing::TestWithParam<TextCase> { };

TEST_P(ExpandUnixLineEndsTest, TurnsLoneLineFeedsIntoLineEndsOnlyWithoutAnyCR)
{
    std::string strText = GetParam().strInput;
    // Without a length the whole text decides, so a single CR anywhere keeps every lone LF as it
    // is.
    ExpandUnixLineEnds(strText);
    EXPECT_EQ(strText, GetParam().strExpected);
}

INSTANTIATE_TEST_SUITE_P(EntryText, ExpandUnixLineEndsTest,
    testing::Values(TextCase { "unix_text", "H\n\nA\nB\n", "H\r\n\r\nA\r\nB\r\n" },
        TextCase { "any_cr_keeps_the_text", "H\r\n\r\nA\nB", "H\r\n\r\nA\nB" },
        TextCase { "no_line_end", "ABC", "ABC" }, TextCase { "empty", "", "" }),
    CaseName());

}
