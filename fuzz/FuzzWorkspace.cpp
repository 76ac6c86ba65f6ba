#include "fuzz/FuzzWorkspace.h"

#include "fuzz/FuzzCheck.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>

#include <stdlib.h>
#include <unistd.h>

namespace {

std::string g_strFolder;

void RemovePrivateFolder()
{
    std::error_code error;
    std::filesystem::remove_all(g_strFolder, error);
}

// Years whose stems have two and three digits, and that the Gregorian rule
// makes leap (2000, 2024), common (1999, 2001) and common by the century
// rule (2100).
constexpr std::array kYears { 2001, 2000, 2024, 1999, 2100 };

std::string YearStem(int nYear)
{
    int nStem = nYear - 1900;
    if (nStem > 99)
        nStem -= 100;
    std::string strStem = std::to_string(nStem);
    return strStem.size() < 2 ? "0" + strStem : strStem;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string strTemplate = (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(strTemplate.data()) != nullptr);
    g_strFolder = strTemplate;
    FUZZ_CHECK(chdir(g_strFolder.c_str()) == 0);
    std::atexit(RemovePrivateFolder);
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

void WriteWholeFile(const std::string& strName, std::string_view strBytes)
{
    std::FILE* pFile = std::fopen(strName.c_str(), "wb");
    FUZZ_CHECK(pFile != nullptr);
    FUZZ_CHECK(std::fwrite(strBytes.data(), 1, strBytes.size(), pFile) == strBytes.size());
    FUZZ_CHECK(std::fclose(pFile) == 0);
}

std::string ReadWholeFile(const std::string& strName)
{
    std::ifstream stream(strName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void RemoveFile(const std::string& strName)
{
    std::error_code error;
    std::filesystem::remove(strName, error);
}

void AgeFile(const std::string& strName, int nSeconds)
{
    const std::time_t nThen = std::time(nullptr) - nSeconds;
    const std::array<timespec, 2> aTimes { timespec { nThen, 0 }, timespec { nThen, 0 } };
    FUZZ_CHECK(utimensat(AT_FDCWD, strName.c_str(), aTimes.data(), 0) == 0);
}

FuzzDate ConsumeFuzzDate(FuzzedDataProvider& input)
{
    const unsigned nYearPick = input.ConsumeIntegral<std::uint8_t>();
    const unsigned nYearDay = input.ConsumeIntegral<std::uint16_t>();
    FuzzDate date;
    date.nYear = kYears[nYearPick % kYears.size()];
    const bool bLeap = (date.nYear % 4 == 0 && date.nYear % 100 != 0) || date.nYear % 400 == 0;
    date.nDaysInYear = bLeap ? 366 : 365;
    std::tm local {};
    local.tm_year = date.nYear - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1 + static_cast<int>(nYearDay % static_cast<unsigned>(date.nDaysInYear));
    local.tm_hour = 12;
    date.nTime = timegm(&local);
    const std::string strStem = YearStem(date.nYear);
    date.strTextFile = strStem + ".txt";
    date.strIndexFile = strStem + ".qvi";
    return date;
}
