/*
 * Decides from the command line and the environment whether a start needs a display server and can
 * find one, and strips the platform option for a second choice. HasDisplay settles the platform
 * list first, the command line overriding QT_QPA_PLATFORM, and looks for a display when
 * NeedsDisplay says that list wants one. Both public functions recognise options through
 * IsQtOption.
 */
#include "platform/detail/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace platform::detail {

namespace {

// Qt takes its options with one dash or two.
bool IsQtOption(const char* pszArg, std::string_view strName)
{
    std::string_view strArg(pszArg);
    if (strArg.starts_with("--"))
        strArg.remove_prefix(1);
    // The size test rules out longer names: "-platformtheme" is not "platform".
    return strArg.size() == strName.size() + 1 && strArg.starts_with('-') && strArg.substr(1) == strName;
}

bool IsSet(const char* pszVariable)
{
    const char* pszValue = std::getenv(pszVariable);
    return pszValue != nullptr && *pszValue != '\0';
}

// Each of the platforms of the list ("wayland;xcb") that Qt would try,
// without its own options ("xcb:option"), wants a display server.
bool NeedsDisplay(std::string_view strPlatforms)
{
    // No list leaves the choice to Qt, which is taken to want a display.
    if (strPlatforms.empty())
        return true;
    while (!strPlatforms.empty()) {
        const auto nEnd = strPlatforms.find(';');
        std::string_view strName = strPlatforms.substr(0, nEnd);
        strName = strName.substr(0, strName.find(':'));
        // One name of another kind settles it: "xcb;offscreen" gives false at its second entry.
        // Empty entries are passed over.
        if (!strName.empty() && strName != "xcb" && !strName.starts_with("wayland"))
            return false;
        strPlatforms = nEnd == std::string_view::npos ? std::string_view() : strPlatforms.substr(nEnd + 1);
    }
    return true;
}

} // namespace

bool HasDisplay(int argc, char** argv)
{
    const char* pszPlatform = std::getenv("QT_QPA_PLATFORM");
    std::string_view strPlatform = pszPlatform != nullptr ? pszPlatform : "";
    bool bDisplayGiven = false;
    // An option in last place has no value after it, so the loop stops one short.
    for (int nArg = 1; nArg + 1 < argc; ++nArg) {
        if (IsQtOption(argv[nArg], "platform"))
            strPlatform = argv[++nArg];
        else if (IsQtOption(argv[nArg], "display"))
            bDisplayGiven = true;
    }
    return !NeedsDisplay(strPlatform) || bDisplayGiven || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

std::vector<char*> WithoutPlatformArgument(int argc, char** argv)
{
    std::vector<char*> aArgs;
    for (int nArg = 0; nArg < argc; ++nArg) {
        if (nArg > 0 && nArg + 1 < argc && IsQtOption(argv[nArg], "platform"))
            ++nArg;
        else
            aArgs.push_back(argv[nArg]);
    }
    // Ends the list as argv ends, so the argument count is size() - 1. The strings stay argv's
    // own.
    aArgs.push_back(nullptr);
    return aArgs;
}

} // namespace platform::detail
