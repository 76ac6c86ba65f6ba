/*
 * Turns the generator's command line into a DemoOptions and supplies the help text.
 * ParseCommandLine first splits the arguments against a table of known options; then one loop
 * checks each value and stores it, stopping at the first bad one with a message in strError.
 * Values are written straight into the caller's options, so after a failure those stored earlier
 * remain, and when an option comes twice in the parsed list the later value wins.
 */
#include "tools/demo/DemoOptions.h"

#include "core/CommandLine.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

// The narrowest comment range the paragraph builder can always meet: wider
// than the longest word plus its blank and full stop.
constexpr std::size_t kMinCommentSpan = 20;
// The least value for either bound. Together with the span it makes 20:40 the smallest range
// accepted.
constexpr std::size_t kMinCommentBytes = 20;

// Accepts the text only when the whole of it is one number within nLow to nHigh, both included.
// std::from_chars skips no blanks and takes no plus sign, and it reports overflow as an error; the
// pStop test refuses leftovers, so "12x" gives nothing although 12 was read.
template<typename T> std::optional<T> ParseNumber(std::string_view strText, T nLow, T nHigh)
{
    T nValue {};
    const char* const pEnd = strText.data() + strText.size();
    const auto [pStop, error] = std::from_chars(strText.data(), pEnd, nValue);
    if (strText.empty() || error != std::errc {} || pStop != pEnd || nValue < nLow || nValue > nHigh)
        return std::nullopt;
    return nValue;
}

}

bool ParseDemoOptions(const std::vector<std::string>& aArgs, DemoOptions& options, std::string& strError)
{
    // The character is the one-letter form, '\0' where there is none, and the flag is true for the
    // options whose value the loop below uses. A name added here needs a branch in that loop too,
    // or it would be accepted and have no effect.
    static constexpr std::array<KnownOption, 10> kOptions { {
        { "year", '\0', true },
        { "dir", '\0', true },
        { "style", '\0', true },
        { "lf", '\0', false },
        { "days", '\0', true },
        { "comment-bytes", '\0', true },
        { "trailing-bytes", '\0', true },
        { "force", '\0', false },
        { "help", 'h', false },
        { "version", '\0', false },
    } };
    const ParsedCommandLine parsed = ParseCommandLine(aArgs, kOptions);
    if (!parsed.strComplaint.empty()) {
        strError = parsed.strComplaint;
        return false;
    }
    if (!parsed.aOperands.empty()) {
        strError = "unexpected argument: " + parsed.aOperands.front();
        return false;
    }

    for (const GivenOption& option : parsed.aOptions) {
        const std::string strName = "--" + std::string(option.strName);
        const std::string& strValue = option.strValue;
        // Stores into nTarget only after the range check, so a refused value leaves the default in
        // place. The bounds are int, which makes ParseNumber work in int as well.
        const auto TakesNumber = [&](int nLow, int nHigh, const std::string& strExpected, int& nTarget) {
            const std::optional<int> nNumber = ParseNumber(strValue, nLow, nHigh);
            if (!nNumber) {
                strError = strName + " takes " + strExpected + ", not \"" + strValue + "\"";
                return false;
            }
            nTarget = *nNumber;
            return true;
        };

        // Help and version only set a flag and do not end the loop, so a bad value after --help is
        // still an error.
        if (option.strName == "help") {
            options.bHelp = true;
        } else if (option.strName == "version") {
            options.bVersion = true;
        } else if (option.strName == "lf") {
            options.bLfOnly = true;
        } else if (option.strName == "force") {
            options.bForce = true;
        } else if (option.strName == "year") {
            const std::string strRange = "a year from " + std::to_string(DemoOptions::kFirstYear) + " to "
                + std::to_string(DemoOptions::kLastYear);
            if (!TakesNumber(DemoOptions::kFirstYear, DemoOptions::kLastYear, strRange, options.nYear))
                return false;
        } else if (option.strName == "dir") {
            // Catches --dir="$X" with X unset, which is refused rather than taken as the current
            // folder.
            if (strValue.empty()) {
                strError = "--dir needs a folder";
                return false;
            }
            options.strDir = strValue;
        } else if (option.strName == "style") {
            if (!TakesNumber(0, 3, "0, 1, 2 or 3", options.nStyle))
                return false;
        } else if (option.strName == "days") {
            // 366 is accepted for every year: --year may still follow, so the length of the year
            // is not known at this point.
            if (!TakesNumber(0, DemoOptions::kMaxDays, "a number from 0 to 366", options.nDays))
                return false;
        } else if (option.strName == "comment-bytes") {
            const std::size_t nColon = strValue.find(':');
            // Half the type's range, so that *nLow + kMinCommentSpan below cannot wrap round to a
            // small number and let a bad pair through.
            constexpr std::size_t kLimit = std::numeric_limits<std::size_t>::max() / 2;
            std::optional<std::size_t> nLow;
            std::optional<std::size_t> nHigh;
            // "600:1600" splits at index 3 into 600 and 1600. Without a colon both numbers stay
            // empty and meet the same message as a malformed one; a second colon lands in the
            // right-hand part, where ParseNumber refuses it.
            if (nColon != std::string::npos) {
                nLow = ParseNumber(std::string_view(strValue).substr(0, nColon), kMinCommentBytes, kLimit);
                nHigh = ParseNumber(std::string_view(strValue).substr(nColon + 1), kMinCommentBytes, kLimit);
            }
            // The empty checks must stand first, since the comparison reads both values. 600:620
            // passes, 600:619 does not.
            if (!nLow || !nHigh || *nHigh < *nLow + kMinCommentSpan) {
                strError = "--comment-bytes takes MIN:MAX with MIN at least " + std::to_string(kMinCommentBytes)
                    + " and MAX at least MIN + " + std::to_string(kMinCommentSpan) + ", not \"" + strValue + "\"";
                return false;
            }
            options.nCommentMin = *nLow;
            options.nCommentMax = *nHigh;
        } else if (option.strName == "trailing-bytes") {
            // The type is spelled out because the literal 0 is an int and would clash with the
            // other bound in deduction. A minus sign is refused, as std::from_chars takes none for
            // unsigned types.
            const std::optional<std::size_t> nBytes
                = ParseNumber<std::size_t>(strValue, 0, std::numeric_limits<std::size_t>::max());
            if (!nBytes) {
                strError = "--trailing-bytes takes a number of bytes, not \"" + strValue + "\"";
                return false;
            }
            options.nTrailingBytes = *nBytes;
        }
    }
    return true;
}

std::string DemoUsage()
{
    // The defaults and limits are typed by hand: a change to those in DemoOptions.h, such as
    // 600:1600 for comments, must be repeated here.
    return "Usage: quorvel-demo-year [OPTION]...\n"
           "Write a demo yearly text made of placeholder sentences, one entry a day, and\n"
           "print its path.\n"
           "\n"
           "      --year=YYYY        the year (default: the current local year)\n"
           "      --dir=DIR          the folder to write in, made when it is missing\n"
           "                         (default: .); the file is named after the year:\n"
           "                         26.txt for 2026, 100.txt for 2100\n"
           "      --style=0..3       date labels: January 01, January 1, Jan 01, Jan 1\n"
           "      --lf               end lines with LF only (default: CR LF)\n"
           "      --days=N           stop after N days (default: the whole year)\n"
           "      --comment-bytes=MIN:MAX\n"
           "                         length of each comment (default: 600:1600)\n"
           "      --trailing-bytes=N add N bytes of filler text after the last entry\n"
           "      --force            replace the year's text (default: leave it alone)\n"
           "  -h, --help             display this help and exit\n"
           "      --version          output version information and exit\n"
           "\n"
           "A text of the year already in the folder, in any case of its name (26.TXT),\n"
           "is left as it is. To try Quorvel from the desktop's menu:\n"
           "  quorvel-demo-year --dir=\"${XDG_DATA_HOME:-$HOME/.local/share}/quorvel\"\n"
           "\n"
           "Exit status:\n"
           " 0  if the text was written, or was there already,\n"
           " 1  if it could not be written, or the output could not be written,\n"
           " 2  if the command line was wrong.\n";
}
