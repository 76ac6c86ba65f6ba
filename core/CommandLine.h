#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of the programs of the package, read in the GNU manner
// that users of a terminal expect of every program.

// One option a program takes: "--date" with a value, "--help" and "-h".
struct KnownOption {
    // Without the dashes: "date".
    std::string_view strName;
    // The letter of the short form, '\0' for none.
    char chShort = '\0';
    bool bTakesValue = false;
};

// An option as the command line gave it: the known option's name, and the value.
struct GivenOption {
    std::string_view strName;
    std::string strValue;

    bool operator==(const GivenOption&) const = default;
};

struct ParsedCommandLine {
    // In the order given.
    std::vector<GivenOption> aOptions;
    std::vector<std::string> aOperands;
    // What is wrong with the command line, echoing what the user typed as
    // it stands; empty when nothing is.
    std::string strComplaint;

    // Whether that option was given, once or more.
    bool Has(std::string_view strName) const;
};

// Reads the arguments after the program's name: "--name", "--name=value"
// or "--name value", a long name cut short where no other name begins the
// same ("--ver"), "-x", "-xVALUE" or "-x VALUE", several short flags after
// one dash ("-th"); "--" ends the options, a lone "-" is an operand, and
// options and operands come in any order. With bSkipUnknown, an option
// that is not in aKnown is passed over, a cluster of short ones whole,
// and nothing is complained of: for a look at a command line that holds
// another parser's options too.
ParsedCommandLine ParseCommandLine(
    const std::vector<std::string>& aArgs, std::span<const KnownOption> aKnown, bool bSkipUnknown = false);

// What a program writes to standard error for a wrong command line:
// "PROGRAM: COMPLAINT" and where to read what is right. The caller makes the
// complaint safe for the terminal.
std::string UsageErrorText(std::string_view strProgram, std::string_view strComplaint);
