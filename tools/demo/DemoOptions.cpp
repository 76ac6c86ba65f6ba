/*
 * Turns the command line into a DemoOptions. ParseDemoOptions goes through the arguments once,
 * splits off a value given as --name=value, and uses small lambdas to fetch values and check
 * numbers before they are stored. The first bad argument ends it with a message in strError, while
 * options read before that stay changed, so the result is of use only after true. A repeated
 * option overwrites its earlier value. The defaults named in DemoUsage are written by hand and
 * must follow the initialisers in DemoOptions.
 */
#include "tools/demo/DemoOptions.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

// The narrowest comment range the paragraph builder can always meet: wider
// than the longest word plus its blank and full stop.
constexpr std::size_t kMinCommentSpan = 20;
constexpr std::size_t kMinCommentBytes = 20;

// Accepts a number only when it fills the whole text and lies from nLow to nHigh, both included.
// from_chars skips no blanks and takes no plus sign, so "12x", " 12" and "+12" all give nullopt,
// as does a number too large for T. A minus sign is read for signed types only.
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
    // TakesValue moves i on when it uses the next argument, so that a value is not read again as
    // an option.
    for (std::size_t i = 0; i < aArgs.size(); ++i) {
        std::string strName = aArgs[i];
        std::optional<std::string> strInlineValue;
        // Splits at the first equals sign, so the value may hold more of them: --dir=a=b gives the
        // folder a=b.
        if (const std::size_t nEquals = strName.find('='); strName.starts_with("--") && nEquals != std::string::npos) {
            strInlineValue = strName.substr(nEquals + 1);
            strName.resize(nEquals);
        }

        // An inline value counts as given even when it is empty. Otherwise the next argument is
        // taken as it stands, dashes included: --dir --force names a folder called --force.
        const auto TakesValue = [&](std::string& strValue) {
            if (strInlineValue) {
                strValue = *strInlineValue;
                return true;
            }
            if (i + 1 >= aArgs.size()) {
                strError = strName + " needs a value";
                return false;
            }
            strValue = aArgs[++i];
            return true;
        };
        // A flag written with a value, such as --force=no, is an error, so it cannot switch on
        // what the user meant to switch off.
        const auto IsFlag = [&] {
            if (!strInlineValue)
                return true;
            strError = strName + " takes no value";
            return false;
        };

        std::string strValue;
        // Changes nTarget only once the value has passed, so a refused number leaves the default
        // in place. strValue is shared with the caller's scope and quoted in the message.
        const auto TakesNumber = [&](int nLow, int nHigh, const std::string& strExpected, int& nTarget) {
            if (!TakesValue(strValue))
                return false;
            const std::optional<int> nNumber = ParseNumber(strValue, nLow, nHigh);
            if (!nNumber) {
                strError = strName + " takes " + strExpected + ", not \"" + strValue + "\"";
                return false;
            }
            nTarget = *nNumber;
            return true;
        };

        if (strName == "--help" || strName == "-h") {
            if (!IsFlag())
                return false;
            // Parsing goes on after this, so a bad argument later in the line still gives an error
            // instead of the help.
            options.bHelp = true;
        } else if (strName == "--lf") {
            if (!IsFlag())
                return false;
            options.bLfOnly = true;
        } else if (strName == "--force") {
            if (!IsFlag())
                return false;
            options.bForce = true;
        } else if (strName == "--year") {
            const std::string strRange = "a year from " + std::to_string(DemoOptions::kFirstYear) + " to "
                + std::to_string(DemoOptions::kLastYear);
            if (!TakesNumber(DemoOptions::kFirstYear, DemoOptions::kLastYear, strRange, options.nYear))
                return false;
        } else if (strName == "--dir") {
            if (!TakesValue(strValue))
                return false;
            // An empty folder can come from --dir= or from an empty quoted argument.
            if (strValue.empty()) {
                strError = "--dir needs a folder";
                return false;
            }
            options.strDir = strValue;
        } else if (strName == "--style") {
            if (!TakesNumber(0, 3, "0, 1, 2 or 3", options.nStyle))
                return false;
        } else if (strName == "--days") {
            // 0 is allowed and asks for no entries. The 366 in the message is written by hand and
            // must follow kMaxDays.
            if (!TakesNumber(0, DemoOptions::kMaxDays, "a number from 0 to 366", options.nDays))
                return false;
        } else if (strName == "--comment-bytes") {
            if (!TakesValue(strValue))
                return false;
            const std::size_t nColon = strValue.find(':');
            // Half the range of size_t keeps the sum in the test below from wrapping round.
            constexpr std::size_t kLimit = std::numeric_limits<std::size_t>::max() / 2;
            std::optional<std::size_t> nLow;
            std::optional<std::size_t> nHigh;
            // Without a colon both numbers stay empty and the test below refuses the value. In
            // 600:1600 the colon is at 3, so the parts are 600 and the text from 4 on.
            if (nColon != std::string::npos) {
                nLow = ParseNumber(std::string_view(strValue).substr(0, nColon), kMinCommentBytes, kLimit);
                nHigh = ParseNumber(std::string_view(strValue).substr(nColon + 1), kMinCommentBytes, kLimit);
            }
            // The empty cases come first because the last test reads both numbers. 100:119 is
            // refused and 100:120 accepted.
            if (!nLow || !nHigh || *nHigh < *nLow + kMinCommentSpan) {
                strError = "--comment-bytes takes MIN:MAX with MIN at least " + std::to_string(kMinCommentBytes)
                    + " and MAX at least MIN + " + std::to_string(kMinCommentSpan) + ", not \"" + strValue + "\"";
                return false;
            }
            options.nCommentMin = *nLow;
            options.nCommentMax = *nHigh;
        } else if (strName == "--trailing-bytes") {
            if (!TakesValue(strValue))
                return false;
            const std::optional<std::size_t> nBytes
                = ParseNumber<std::size_t>(strValue, 0, std::numeric_limits<std::size_t>::max());
            if (!nBytes) {
                strError = "--trailing-bytes takes a number of bytes, not \"" + strValue + "\"";
                return false;
            }
            options.nTrailingBytes = *nBytes;
        } else {
            // Arguments without dashes end here too. The argument is quoted whole, with its =value
            // part if it has one.
            strError = "unknown option \"" + aArgs[i] + "\"";
            return false;
        }
    }
    return true;
}

std::string DemoUsage()
{
    return "Usage: quorvel-demo-year [options]\n"
           "Writes a demo yearly text made of placeholder sentences, one entry a day.\n"
           "\n"
           "  --year YYYY            the year (default: the current local year)\n"
           "  --dir DIR              the folder to write in (default: .); the file is\n"
           "                         named after the year: 26.txt for 2026, 100.txt for 2100\n"
           "  --style 0..3           date labels: January 01, January 1, Jan 01, Jan 1\n"
           "  --lf                   end lines with LF only (default: CR LF)\n"
           "  --days N               stop after N days (default: the whole year)\n"
           "  --comment-bytes MIN:MAX  length of each comment (default: 600:1600)\n"
           "  --trailing-bytes N     add N bytes of filler text after the last entry\n"
           "  --force                replace an existing file (default: leave it alone)\n"
           "  --help                 show this text\n";
}
