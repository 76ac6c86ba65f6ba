#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A yearly text for the benchmarks, written by the project's demo year
// generator into a folder of its own.
struct DemoText {
    std::string strFolder;
    std::string strPath;
    std::int64_t nSize = 0;
};

// Writes the text of nYear into strFolder with the generator's extra
// arguments, and dates it an hour back so that an index written afterwards
// is strictly newer. strFileName is the name the viewer gives that year's
// text. Throws when the generator fails.
DemoText WriteDemoText(const std::string& strFolder, int nYear, const std::string& strFileName,
    const std::vector<std::string>& aExtraArguments);

// Generator arguments for a year of about nTargetBytes: comments long
// enough that the entries themselves fill the text.
std::vector<std::string> LongEntryArguments(std::int64_t nTargetBytes);
