#include "fuzz/FuzzWorkspace.h"

#include "core/Calendar.h"
#include "core/YearFiles.h"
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
    date.nDaysInYear = DaysInYear(date.nYear);
    std::tm local {};
    local.tm_year = date.nYear - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1 + static_cast<int>(nYearDay % static_cast<unsigned>(date.nDaysInYear));
    local.tm_hour = 12;
    date.nTime = timegm(&local);
    date.strTextFile = TextFileName(date.nYear);
    date.strIndexFile = IndexFileName(date.nYear);
    return date;
}
