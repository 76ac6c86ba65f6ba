/*
 * Maps years to file names, reads the stem back out of a text's name, and finds the user's folder.
 * The two directions are not exact inverses: 1999 and 2099 share the stem 99, so YearTextStem
 * returns a stem and not a year.
 */
#include "core/YearFiles.h"

#include <cstdlib>

namespace {

constexpr std::int32_t kBaseYear = 1900;
constexpr std::int32_t kYearsPerStem = 100;
constexpr std::size_t kShortestStem = 2;
// The stem of the year 9999, the last the calendar knows.
constexpr std::size_t kLongestStem = 4;
constexpr std::string_view kTextSuffix = ".txt";

std::string EnvironmentValue(const char* pszName)
{
    // An unset variable gives a null pointer, from which no string may be built; callers see it as
    // empty.
    const char* pszValue = std::getenv(pszName);
    return pszValue != nullptr ? std::string(pszValue) : std::string();
}

// strRest under the folder, with one slash between them.
std::string Under(const std::string& strFolder, const char* pszRest)
{
    return strFolder.ends_with('/') ? strFolder + pszRest : strFolder + "/" + pszRest;
}

char LowerAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

}

std::string YearStem(std::int32_t nYear)
{
    std::int32_t nStem = nYear - kBaseYear;
    // 2026 gives 126, then 26; 2100 gives 200, then 100, as the subtraction happens just once.
    if (nStem > kYearsPerStem - 1)
        nStem -= kYearsPerStem;
    std::string strStem = std::to_string(nStem);
    if (strStem.size() < kShortestStem)
        strStem.insert(strStem.begin(), '0');
    return strStem;
}

std::string TextFileName(std::int32_t nYear)
{
    return YearStem(nYear) + std::string(kTextSuffix);
}

std::string IndexFileName(std::int32_t nYear)
{
    return YearStem(nYear) + ".qvi";
}

std::optional<std::int32_t> YearTextStem(std::string_view strName)
{
    // A name that is only the suffix has no stem. The check also keeps the subtraction below from
    // wrapping round on shorter names.
    if (strName.size() <= kTextSuffix.size())
        return std::nullopt;
    const std::string_view strSuffix = strName.substr(strName.size() - kTextSuffix.size());
    for (std::size_t nAt = 0; nAt < kTextSuffix.size(); ++nAt) {
        if (LowerAscii(strSuffix[nAt]) != kTextSuffix[nAt])
            return std::nullopt;
    }
    const std::string_view strStem = strName.substr(0, strName.size() - kTextSuffix.size());
    // Only a stem of two digits begins with a zero ("09").
    if (strStem.size() < kShortestStem || strStem.size() > kLongestStem
        || (strStem.size() > kShortestStem && strStem.front() == '0'))
        return std::nullopt;
    std::int32_t nStem = 0;
    for (const char ch : strStem) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        // At most four digits get here, so the number cannot overflow: "100" goes 1, 10, 100.
        nStem = nStem * 10 + (ch - '0');
    }
    return nStem;
}

std::string UserDataFolder()
{
    const std::string strDataHome = EnvironmentValue("XDG_DATA_HOME");
    if (strDataHome.starts_with('/'))
        return Under(strDataHome, "quorvel");
    const std::string strHome = EnvironmentValue("HOME");
    // Without this check the path would become /.local/share/quorvel, directly under the root.
    if (strHome.empty())
        return {};
    return Under(strHome, ".local/share/quorvel");
}
