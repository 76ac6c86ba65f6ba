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

template<typename T> std::optional<T> ParseNumber(std::string_view text, T low, T high)
{
    T value {};
    auto const* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc {} || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

}

bool ParseDemoOptions(std::vector<std::string> const& args, DemoOptions& options, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }

        auto takesValue = [&](std::string& value) {
            if (inlineValue) {
                value = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        auto isFlag = [&] {
            if (!inlineValue)
                return true;
            error = name + " takes no value";
            return false;
        };

        std::string value;
        auto takesNumber = [&](int low, int high, std::string const& expected, int& target) {
            if (!takesValue(value))
                return false;
            auto number = ParseNumber(value, low, high);
            if (!number) {
                error = name + " takes " + expected + ", not \"" + value + "\"";
                return false;
            }
            target = *number;
            return true;
        };

        if (name == "--help" || name == "-h") {
            if (!isFlag())
                return false;
            options.help = true;
        } else if (name == "--lf") {
            if (!isFlag())
                return false;
            options.lfOnly = true;
        } else if (name == "--force") {
            if (!isFlag())
                return false;
            options.force = true;
        } else if (name == "--year") {
            auto const range = "a year from " + std::to_string(DemoOptions::kFirstYear) + " to "
                + std::to_string(DemoOptions::kLastYear);
            if (!takesNumber(DemoOptions::kFirstYear, DemoOptions::kLastYear, range, options.year))
                return false;
        } else if (name == "--dir") {
            if (!takesValue(value))
                return false;
            if (value.empty()) {
                error = "--dir needs a folder";
                return false;
            }
            options.dir = value;
        } else if (name == "--style") {
            if (!takesNumber(0, 3, "0, 1, 2 or 3", options.style))
                return false;
        } else if (name == "--days") {
            if (!takesNumber(0, DemoOptions::kMaxDays, "a number from 0 to 366", options.days))
                return false;
        } else if (name == "--comment-bytes") {
            if (!takesValue(value))
                return false;
            auto colon = value.find(':');
            auto constexpr kLimit = std::numeric_limits<std::size_t>::max() / 2;
            std::optional<std::size_t> low, high;
            if (colon != std::string::npos) {
                low = ParseNumber(std::string_view(value).substr(0, colon), kMinCommentBytes, kLimit);
                high = ParseNumber(std::string_view(value).substr(colon + 1), kMinCommentBytes, kLimit);
            }
            if (!low || !high || *high < *low + kMinCommentSpan) {
                error = "--comment-bytes takes MIN:MAX with MIN at least " + std::to_string(kMinCommentBytes)
                    + " and MAX at least MIN + " + std::to_string(kMinCommentSpan) + ", not \"" + value + "\"";
                return false;
            }
            options.commentMin = *low;
            options.commentMax = *high;
        } else if (name == "--trailing-bytes") {
            if (!takesValue(value))
                return false;
            auto bytes = ParseNumber<std::size_t>(value, 0, std::numeric_limits<std::size_t>::max());
            if (!bytes) {
                error = "--trailing-bytes takes a number of bytes, not \"" + value + "\"";
                return false;
            }
            options.trailingBytes = *bytes;
        } else {
            error = "unknown option \"" + args[i] + "\"";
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
