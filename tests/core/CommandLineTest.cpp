// The one reader of the programs' command lines, in the GNU manner.

#include "core/CommandLine.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// The options of the rows: names that begin alike ("date", "days"), a short
// form with and without a value, and a long name alone.
constexpr std::array<KnownOption, 5> kSpecs { {
    { "date", '\0', true },
    { "days", '\0', true },
    { "dir", 'd', true },
    { "trace", 't', false },
    { "help", 'h', false },
} };

// One command line and what reading it must give. A row with a complaint expects no options and no
// operands, even where a good option came before the bad one: "-tx" does not report "trace".
struct CommandLineCase {
    const char* pszName;
    Arguments aArgs;
    // Each option read, as "name" or "name=value", in order.
    std::vector<std::string> aOptions;
    Arguments aOperands;
    // Empty when the line is read without error.
    std::string strComplaint;
    // When set, options that are not in kSpecs are passed over instead of ending in a complaint.
    bool bSkipUnknown = false;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> { };

TEST_P(CommandLineTest, ReadsOptionsAndOperandsAsGnuProgramsDo)
{
    const auto& c = GetParam();
    // Each row is read against the same kSpecs, so a change to that table can alter what counts as
    // an abbreviation or as ambiguous in the rows below.
    const ParsedCommandLine parsed = ParseCommandLine(c.aArgs, kSpecs, c.bSkipUnknown);
    std::vector<std::string> aOptions;
    for (const GivenOption& option : parsed.aOptions) {
        // These are the names that kSpecs marks as taking a value, and the two have to be kept in
        // step: a valued option left out here would have its value go unchecked. The "=" is added
        // even to an empty value, so "--date=" gives "date=" and not "date".
        const bool bValued = option.strName == "date" || option.strName == "days" || option.strName == "dir";
        aOptions.push_back(std::string(option.strName) + (bValued ? "=" + option.strValue : ""));
    }
    // Compared as lists, so order and repeats count: a date given twice must appear twice, and the
    // parser does not choose between them.
    EXPECT_EQ(aOptions, c.aOptions);
    EXPECT_EQ(parsed.aOperands, c.aOperands);
    EXPECT_EQ(parsed.strComplaint, c.strComplaint);
}

// In a cluster of short options, flags are read letter by letter until one takes a value, and that
// one gets the rest: "-tdDaily" is "trace", then "dir" with "Daily". A long name may be cut short
// while one option alone fits: "--dat" can only be "date", but "--da" also fits "days" and is
// refused. A value in the next argument is taken even if it begins with a dash. In the skipping
// rows "-platform" does not set "trace" for its t, and "offscreen" ends up an operand, as nothing
// tells the parser that it belongs to the option before it.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineTest,
    testing::Values(CommandLineCase { "nothing", {}, {}, {}, "" },
        CommandLineCase { "long_flag", { "--trace" }, { "trace" }, {}, "" },
        CommandLineCase { "long_value_after_an_equals_sign", { "--date=2027-01-05" }, { "date=2027-01-05" }, {}, "" },
        CommandLineCase {
            "long_value_in_the_next_argument", { "--date", "2027-01-05" }, { "date=2027-01-05" }, {}, "" },
        CommandLineCase { "empty_value", { "--date=" }, { "date=" }, {}, "" },
        CommandLineCase { "value_that_begins_with_a_dash", { "--dir", "-Daily" }, { "dir=-Daily" }, {}, "" },
        CommandLineCase { "abbreviation", { "--tr", "--he" }, { "trace", "help" }, {}, "" },
        CommandLineCase { "abbreviation_with_a_value", { "--dat=2027-01-05" }, { "date=2027-01-05" }, {}, "" },
        CommandLineCase { "ambiguous_abbreviation", { "--da=1" }, {}, {}, "ambiguous option: --da (--date, --days)" },
        CommandLineCase { "short_flag", { "-h" }, { "help" }, {}, "" },
        CommandLineCase { "short_flags_together", { "-th" }, { "trace", "help" }, {}, "" },
        CommandLineCase { "short_value_attached", { "-dDaily" }, { "dir=Daily" }, {}, "" },
        CommandLineCase { "short_value_after_flags", { "-tdDaily" }, { "trace", "dir=Daily" }, {}, "" },
        CommandLineCase { "short_value_in_the_next_argument", { "-d", "Daily" }, { "dir=Daily" }, {}, "" },
        CommandLineCase { "operands_among_options", { "a", "--trace", "b" }, { "trace" }, { "a", "b" }, "" },
        CommandLineCase { "a_lone_dash_is_an_operand", { "-" }, {}, { "-" }, "" },
        CommandLineCase { "options_end_at_two_dashes", { "--", "--trace", "-h" }, {}, { "--trace", "-h" }, "" },
        CommandLineCase { "the_same_option_twice", { "--date=1", "--date=2" }, { "date=1", "date=2" }, {}, "" },
        CommandLineCase { "unknown_long", { "--verbose", "a" }, {}, {}, "unknown option: --verbose" },
        CommandLineCase { "unknown_short", { "-x" }, {}, {}, "unknown option: -x" },
        CommandLineCase { "unknown_short_among_known", { "-tx" }, {}, {}, "unknown option: -x" },
        CommandLineCase { "value_given_to_a_flag", { "--trace=yes" }, {}, {}, "option --trace takes no value" },
        CommandLineCase { "long_value_missing", { "--date" }, {}, {}, "option --date needs a value" },
        CommandLineCase { "short_value_missing", { "-d" }, {}, {}, "option -d needs a value" },
        CommandLineCase { "no_name_after_the_dashes", { "--=1" }, {}, {}, "unknown option: --" },
        // Echoed as typed: the program makes it safe for its terminal.
        CommandLineCase { "complaint_echoes_what_was_typed", { "--\x1B[2J" }, {}, {}, "unknown option: --\x1B[2J" },
        // Another parser's options, as the window system's are before it
        // has taken them: passed over, a cluster of short ones whole.
        CommandLineCase { "skipping_another_parsers_options", { "-platform", "offscreen", "--style=x", "-h" },
            { "help" }, { "offscreen" }, "", true },
        CommandLineCase { "skipping_keeps_the_end_of_options", { "-x", "--", "-h" }, {}, { "-h" }, "", true }),
    CaseName());

// The program's name appears twice, in front of the complaint and in the hint, and both lines end
// in a line feed, so the text can be written out as it is.
TEST(CommandLine, UsageErrorSaysWhatIsWrongAndWhereToReadWhatIsRight)
{
    EXPECT_EQ(UsageErrorText("quorvel-text", "unknown option: --verbose"),
        "quorvel-text: unknown option: --verbose\nTry 'quorvel-text --help' for more information.\n");
}

}
