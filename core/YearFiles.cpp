/*
 * Both names are the shared stem plus an extension, so a year's text and index differ only in
 * their ending.
 */
#include "core/YearFiles.h"

namespace {

constexpr std::int32_t kBaseYear = 1900;
constexpr std::int32_t kYearsPerStem = 100;
constexpr std::size_t kShortestStem = 2;

}

std::string YearStem(std::int32_t nYear)
{
    std::int32_t nStem = nYear - kBaseYear;
    if (nStem > kYearsPerStem - 1)
        nStem -= kYearsPerStem;
    std::string strStem = std::to_string(nStem);
    // One zero is enough: 2005 gives 105, then 5, then "05".
    if (strStem.size() < kShortestStem)
        strStem.insert(strStem.begin(), '0');
    return strStem;
}

std::string TextFileName(std::int32_t nYear)
{
    return YearStem(nYear) + ".txt";
}

std::string IndexFileName(std::int32_t nYear)
{
    return YearStem(nYear) + ".qvi";
}
