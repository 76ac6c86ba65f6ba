/*
 * Sets up the folder the process works in and turns fuzz input into a date with its file names and
 * failure texts. LLVMFuzzerInitialize has to run first, since ConsumeFuzzDate resolves g_strFolder
 * with canonical, which throws when the path does not exist. FailedStartComment then chooses
 * between the two texts that the date already carries.
 */
#include "fuzz/FuzzWorkspace.h"

#include "core/Calendar.h"
#include "core/CoreStrings.h"
#include "core/LocalDate.h"
#include "core/YearFiles.h"
#include "fuzz/FuzzCheck.h"
#include "textfile/FileFault.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <stdlib.h>
#include <unistd.h>

namespace {

std::string g_strFolder;

void RemovePrivateFolder()
{
    // With an error code remove_all reports failure without throwing; an exception leaving an exit
    // handler would end in std::terminate.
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
    // g_strFolder was constructed before this registration, so it is destroyed only after the
    // handler has used it.
    std::atexit(RemovePrivateFolder);
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

FuzzDate ConsumeFuzzDate(FuzzedDataProvider& input)
{
    const unsigned nYearPick = input.ConsumeIntegral<std::uint8_t>();
    const unsigned nYearDay = input.ConsumeIntegral<std::uint16_t>();
    FuzzDate date;
    // A pick of 7 gives index 2, the year 2024; a year day of 400 then leaves 34, so January 35,
    // which is 4 February.
    date.nYear = kYears[nYearPick % kYears.size()];
    date.nDaysInYear = DaysInYear(date.nYear);
    // Day 1 + n of January runs on into the rest of the year.
    date.nTime
        = LocalNoon(date.nYear, 1, 1 + static_cast<std::int32_t>(nYearDay % static_cast<unsigned>(date.nDaysInYear)));
    date.strTextFile = TextFileName(date.nYear);
    date.strIndexFile = IndexFileName(date.nYear);
    const std::string strPath = (std::filesystem::canonical(g_strFolder) / date.strTextFile).string();
    date.strNoHeading = LoadFailureText(strPath, DescribeFileFault({ FileFault::Kind::NoDayHeading }));
    date.strUtf16 = LoadFailureText(strPath, DescribeFileFault({ FileFault::Kind::Utf16Text }));
    return date;
}

const std::string& FailedStartComment(const FuzzDate& date, const std::string& strText)
{
    const bool bUtf16 = strText.starts_with("\xFF\xFE") || strText.starts_with("\xFE\xFF");
    return bUtf16 ? date.strUtf16 : date.strNoHeading;
}
