// Whole start-ups of quorvel-text on yearly texts that any editor makes:
// line ends of two systems in one text, dates named inside a scripture or
// comment, a long first entry, an edition copied in with its old times; and
// on read and seek errors of the text, a clock past the year 9999, a pick
// past the day list and Previous Day past the last entry. Each text is
// started three times: traced in a fresh folder (the scan), traced again
// (the index) and plainly. Every day shows its own words, a failure says
// why, and the index left is the one a fresh scan writes.

#include "core/Calendar.h"
#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/LocalDate.h"
#include "core/WindowTitle.h"
#include "tests/hostile/QuorvelTextRun.h"
#include "tests/hostile/StraceRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kYear = 2026;
const std::string kText = "26.txt";
const std::string kIndex = "26.qvi";
constexpr std::time_t kTextAge = 3600;
const std::string kInputOutputError = "Input/output error";

// What a text holds: its bytes and the words of each day that has an
// entry, days 1 to nDays.
struct Scene {
    std::string strText;
    EntryOf entry = PlainEntry;
    int nDays = 0;
    // Puts the text in the current folder; an hour old, unless told.
    std::function<void(const Scene&)> put;
};

void PutOld(const std::string& strName, const std::string& strBytes)
{
    WriteFile(strName, strBytes);
    SetFileTime(strName, std::time(nullptr) - kTextAge);
}

void PutText(const Scene& scene)
{
    PutOld(kText, scene.strText);
}

Scene Whole(const YearText& built, const EntryOf& entry = PlainEntry)
{
    return { built.strText, entry, static_cast<int>(built.aHeadings.size()), PutText };
}

// The days of the year with their line ends chosen by day.
Scene LineEnds(const std::function<std::string(int nDayIndex)>& lineEnd)
{
    YearText built;
    for (const YearDay day : DaysOfYear(kYear))
        built.AddEntry(FormatDateLabel(day.nMonth, day.nDay, kStyleFullPadded), ScriptureOf(day.nDayIndex),
            CommentOf(day.nDayIndex), lineEnd(day.nDayIndex));
    return Whole(built);
}

// The whole year in the padded form, with these words.
Scene Padded(const EntryOf& entry)
{
    return Whole(BuildYearText(kYear, kStyleFullPadded, -1, entry), entry);
}

EntryOf WithComment(int nDayIndex, const std::string& strComment)
{
    return [nDayIndex, strComment](int nDay) {
        EntryTexts texts = PlainEntry(nDay);
        if (nDay == nDayIndex)
            texts.strComment = strComment;
        return texts;
    };
}

// Each comment names its own day in the unpadded form.
EntryTexts CommentForItsDay(int nDayIndex)
{
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, kYear);
    return { ScriptureOf(nDayIndex), "Comment for " + FormatDateLabel(nMonth, nDay, kStyleFull) + "." };
}

// January 1's scripture runs past the 3010 bytes in which the first rule
// looks for January 2's heading.
Scene LongFirstEntry(DateStyle nStyle)
{
    const EntryOf entry = [](int nDay) {
        EntryTexts texts = PlainEntry(nDay);
        if (nDay == 1)
            texts.strScripture += std::string(4000, '.');
        return texts;
    };
    return Whole(BuildYearText(kYear, nStyle, -1, entry), entry);
}

// A 100-day edition padded to the size of the full edition, started once so
// that its index lies beside it; then the full edition copied over it with
// its older last write kept, as cp -p does.
Scene FullEditionCopiedOverAHundredDays()
{
    Scene scene = Whole(BuildYearText(kYear, kStyleFullPadded));
    scene.put = [](const Scene& full) {
        std::string strHundred = MakeYearText(kYear, kStyleFullPadded, 100);
        strHundred.resize(full.strText.size(), ' ');
        PutOld(kText, strHundred);
        RunQuorvelText({ "--date", "2026-04-10" });
        PutOld("../full.txt", full.strText);
        SetFileTime("../full.txt", std::time(nullptr) - 2 * kTextAge);
        RunProgram({ "cp", "-p", "../full.txt", kText });
    };
    return scene;
}

// The step of the start-up at which a fault is injected, or the clock that
// runs it.
enum class Fault { None, ReadInDetection, SeekInDetection, ReadInScan, SeekInScan, ReadOfTheDay, ClockInYear10000 };

// What the start-up leaves at the index's name.
enum class IndexAfter { FreshScans, Absent };

struct OrdinaryCase {
    const char* pszName;
    std::function<Scene()> scene;
    std::string strDate;
    // Trace commands after the start, and the days they show, in order.
    std::string strCommands;
    std::vector<int> aDays;
    // Then every day with an entry is picked.
    bool bEveryDay = false;
    Fault fault = Fault::None;
    // Why the start fails, or the day cannot be read; none when it shows.
    std::optional<std::string> strReason {};
    IndexAfter index = IndexAfter::FreshScans;
};

void PrintTo(const OrdinaryCase& row, std::ostream* pOut)
{
    *pOut << row.pszName;
}

int DayIndexOf(const std::string& strDate)
{
    return DayOfYear(std::stoi(strDate.substr(5, 2)), std::stoi(strDate.substr(8, 2)), kYear);
}

// What a day shows: its words, or that there is none, named as the day list
// names it (the form of the text after a scan, the padded one from an
// index).
Shown ShownOn(const Scene& scene, int nDayIndex, DateStyle nListStyle)
{
    const std::string strCaption = FormatWindowTitle(kYear, nDayIndex);
    if (nDayIndex <= scene.nDays) {
        const EntryTexts texts = scene.entry(nDayIndex);
        return { strCaption, texts.strScripture, texts.strComment };
    }
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, kYear);
    return { strCaption, "", NoEntryText(FormatDateLabel(nMonth, nDay, nListStyle), kText) };
}

// The call that a fault strikes, found in a log of the same start-up: the
// first seek, or the first read from the text's start, of the text's first
// opening (detection) or second (the scan); or the first read of a day's
// bytes. (The stream's seek to the end reads the last block by itself, and
// seeks again when that read fails.) Named as strace's inject=NAME:when=N
// counts.
std::optional<std::string> FaultedCall(const std::string& strLog, Fault fault)
{
    const std::string strName = fault == Fault::ReadOfTheDay            ? "pread64"
        : fault == Fault::SeekInDetection || fault == Fault::SeekInScan ? "lseek"
                                                                        : "read";
    const int nOpening = fault == Fault::ReadInDetection || fault == Fault::SeekInDetection ? 1
        : fault == Fault::ReadOfTheDay                                                      ? 0
                                                                                            : 2;
    int nOpenings = 0;
    std::string strTextFd;
    bool bFromTheStart = fault == Fault::ReadOfTheDay;
    for (const TracedCall& call : TracedCalls(strLog)) {
        const std::string& strCall = call.strName;
        const std::string& strLine = call.strLine;
        const std::string& strResult = call.strResult;
        if (strCall == "openat" && strLine.find("\"" + kText + "\"") != std::string::npos
            && strResult.find_first_not_of("0123456789") > 0) {
            ++nOpenings;
            strTextFd = (nOpening == 0 || nOpenings == nOpening) ? strResult.substr(0, strResult.find(' ')) : "";
            bFromTheStart = fault == Fault::ReadOfTheDay;
            continue;
        }
        if (strTextFd.empty() || !strLine.starts_with(strCall + "(" + strTextFd + ","))
            continue;
        if (strCall == strName && (strName != "read" || bFromTheStart))
            return strName + ":error=EIO:when=" + std::to_string(call.nOrdinal);
        bFromTheStart = bFromTheStart || strLine.starts_with("lseek(" + strTextFd + ", 0, SEEK_SET)");
    }
    return std::nullopt;
}

// A text as the trace writes it, for texts of printable bytes and line
// feeds.
std::string TraceEscaped(const std::string& strText)
{
    std::string strEscaped;
    for (const char ch : strText)
        strEscaped += ch == '\n' ? std::string("\\n") : ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    return strEscaped;
}

std::string FaketimeLibrary()
{
    for (const char* pszPath :
        { "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1" }) {
        if (fs::exists(pszPath))
            return pszPath;
    }
    return {};
}

class OrdinaryTextStartup : public testing::TestWithParam<OrdinaryCase> {
protected:
    OrdinaryTextStartup()
    {
        fs::create_directory("work");
        fs::create_directory("fresh");
        fs::current_path("work");
    }

    // The arguments of a start on the row's date.
    std::vector<std::string> Arguments(bool bTrace) const
    {
        std::vector<std::string> aArgs;
        if (!GetParam().strDate.empty())
            aArgs = { "--date", GetParam().strDate };
        if (bTrace)
            aArgs.push_back("--trace");
        return aArgs;
    }

    // What the start runs under for the row's fault; nothing when it cannot
    // be made here. Injections are placed by a run of the same start-up in a
    // twin folder.
    std::optional<std::vector<std::string>> Prefix(bool bTrace, const std::string& strInput)
    {
        const Fault fault = GetParam().fault;
        if (fault == Fault::None)
            return std::vector<std::string> {};
        if (fault == Fault::ClockInYear10000) {
            const std::string strLibrary = FaketimeLibrary();
            if (strLibrary.empty())
                return std::nullopt;
            std::tm noon {};
            noon.tm_year = 10000 - 1900;
            noon.tm_mon = 6;
            noon.tm_mday = 1;
            noon.tm_hour = 12;
            const std::time_t nAhead = timegm(&noon) - std::time(nullptr);
            return std::vector<std::string> { "env", "LD_PRELOAD=" + strLibrary, "NO_FAKE_STAT=1",
                "FAKETIME=+" + std::to_string(nAhead) };
        }
        if (!CanTrace())
            return std::nullopt;
        const fs::path twin = m_root.Path() / "twin";
        fs::remove_all(twin);
        fs::create_directories(twin);
        // The text first, with its last write: an index copied before it,
        // or in the second it was last written, would not be current.
        for (const std::string& strName : { kText, kIndex }) {
            if (!fs::exists(strName))
                continue;
            fs::copy(strName, twin / strName);
            fs::last_write_time(twin / strName, fs::last_write_time(strName));
        }
        const std::string strLog = (m_root.Path() / "strace.log").string();
        RunQuorvelText(Arguments(bTrace), strInput, twin.string(), StracePrefix(strLog, kTraced, {}));
        const auto strInjection = FaultedCall(ReadFile(strLog), fault);
        if (!strInjection)
            return std::vector<std::string> { "false" };
        return StracePrefix("/dev/null", kTraced, { *strInjection });
    }

    static constexpr const char* kTraced = "openat,read,lseek,pread64";

    TempFolder m_root;
};

// The day list's form: the text's own after a scan, the padded one from an
// index.
DateStyle ListStyleOf(const std::string& strTrace)
{
    const auto nInsert = strTrace.find("insert 0 ");
    if (nInsert == std::string::npos)
        return kStyleFullPadded;
    const std::string strLabel = strTrace.substr(nInsert + 9, strTrace.find('\n', nInsert) - nInsert - 9);
    for (DateStyle nStyle = kStyleFullPadded; nStyle <= kStyleShort; ++nStyle) {
        if (strLabel == FormatDateLabel(1, 1, nStyle))
            return nStyle;
    }
    return kStyleFullPadded;
}

TEST_P(OrdinaryTextStartup, EveryDayShowsItsOwnWordsOrTheFailureSaysWhy)
{
    const OrdinaryCase& row = GetParam();
    const Scene scene = row.scene();
    scene.put(scene);
    // Without a date there is no text to name: the folder is named.
    const std::string strFailed
        = row.fault == Fault::ClockInYear10000 ? fs::canonical(fs::current_path()).string() : InCurrentFolder(kText);
    const std::string strFailure = row.strReason ? LoadFailureText(strFailed, *row.strReason) : std::string();
    const bool bStartFails = row.strReason && row.fault != Fault::ReadOfTheDay;
    const int nStart = row.strDate.empty() ? 0 : DayIndexOf(row.strDate);

    std::string strCommands = row.strCommands;
    std::vector<int> aDays;
    if (!bStartFails)
        aDays.push_back(nStart);
    aDays.insert(aDays.end(), row.aDays.begin(), row.aDays.end());
    if (row.bEveryDay) {
        for (int nDay = 1; nDay <= scene.nDays; ++nDay) {
            strCommands += "pick " + std::to_string(nDay - 1) + "\n";
            aDays.push_back(nDay);
        }
    }
    strCommands += "state\n";

    // Traced on a scan, then on the index that scan wrote, then plainly.
    for (const char* pszRun : { "scan", "index" }) {
        SCOPED_TRACE(pszRun);
        const auto aPrefix = Prefix(true, strCommands);
        if (!aPrefix)
            GTEST_SKIP() << "the fault cannot be made here";
        ASSERT_NE(*aPrefix, std::vector<std::string> { "false" }) << "the start-up made no such call";
        const ProgramRun traced = RunQuorvelText(Arguments(true), strCommands, "", *aPrefix);
        EXPECT_EQ(traced.nExit, 0) << traced.strErr;
        EXPECT_EQ(CountLines(traced.strOut, bStartFails ? "start 0" : "start 1"), 1u) << traced.strOut;
        const std::vector<Shown> aShown = ShownDays(traced.strOut);
        ASSERT_EQ(aShown.size(), aDays.size()) << traced.strOut;
        const DateStyle nListStyle = ListStyleOf(traced.strOut);
        for (std::size_t nAt = 0; nAt < aDays.size(); ++nAt) {
            Shown expected = ShownOn(scene, aDays[nAt], nListStyle);
            if (nAt == 0 && row.fault == Fault::ReadOfTheDay)
                expected = { expected[0], "", TraceEscaped(strFailure) };
            ASSERT_EQ(aShown[nAt], expected) << "the " << nAt << "th day shown, day " << aDays[nAt];
        }
    }

    const auto aPrefix = Prefix(false, "");
    ASSERT_TRUE(aPrefix.has_value());
    const ProgramRun plain = RunQuorvelText(Arguments(false), "", "", *aPrefix);
    // A failure goes where failures go, the day's caption with it.
    if (row.strReason) {
        EXPECT_EQ(plain.strOut, "");
        EXPECT_EQ(plain.strErr, strFailure + "\n");
        EXPECT_EQ(plain.nExit, 1);
    } else {
        const Shown shown = ShownOn(scene, nStart, kStyleFullPadded);
        EXPECT_EQ(plain.strOut, shown[0] + "\n\n" + shown[1] + "\n\n" + shown[2] + "\n");
        EXPECT_EQ(plain.nExit, 0) << plain.strErr;
    }

    if (row.index == IndexAfter::Absent) {
        EXPECT_EQ(FolderEntries(), std::vector<std::string> { kText });
        return;
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string> { kIndex, kText }));
    PutOld("../fresh/" + kText, scene.strText);
    ASSERT_EQ(RunQuorvelText({ "--date", "2026-01-01" }, "", "../fresh").nExit, 0);
    EXPECT_EQ(ReadFile(kIndex), ReadFile("../fresh/" + kIndex));
}

// Previous Day from September 30, past the last entry of a text that ends
// with January.
Scene January()
{
    return Whole(BuildYearText(kYear, kStyleFullPadded, 31));
}

const OrdinaryCase kCases[] = {
    // January 1 and 2 with Unix line ends, the rest with Windows ones.
    { "lf_days_then_cr_lf_days", [] { return LineEnds([](int nDay) { return nDay <= 2 ? "\n" : "\r\n"; }); },
        "2026-01-02", "", {}, true },
    { "cr_lf_days_then_lf_days", [] { return LineEnds([](int nDay) { return nDay <= 2 ? "\r\n" : "\n"; }); },
        "2026-01-02", "", {}, true },
    { "line_ends_alternate_day_by_day", [] { return LineEnds([](int nDay) { return nDay % 2 ? "\n" : "\r\n"; }); },
        "2026-01-02", "", {}, true },
    { "jan_2_named_in_a_padded_comment", [] { return Padded(WithComment(1, "Tomorrow, Jan 2, we read on.")); },
        "2026-01-01", "", {}, true },
    { "every_comment_names_its_day_unpadded", [] { return Padded(CommentForItsDay); }, "2026-01-05", "", {}, true },
    { "april_05_named_mid_sentence_on_april_04",
        [] { return Padded(WithComment(DayOfYear(4, 4, kYear), "As we read on April 05, so today.")); }, "2026-04-05",
        "", {}, true },
    { "long_first_entry_full_padded", [] { return LongFirstEntry(kStyleFullPadded); }, "2026-01-02", "", {}, true },
    { "long_first_entry_full", [] { return LongFirstEntry(kStyleFull); }, "2026-01-02", "", {}, true },
    { "long_first_entry_short_padded", [] { return LongFirstEntry(kStyleShortPadded); }, "2026-01-02", "", {}, true },
    { "long_first_entry_short", [] { return LongFirstEntry(kStyleShort); }, "2026-01-02", "", {}, true },
    // April 10 is day 100, position 99: Next Day goes on to April 11.
    { "full_edition_copied_over_a_hundred_days_with_cp_p", FullEditionCopiedOverAHundredDays, "2026-04-11",
        "pick 99\nnext\n", { 100, 101 }, true },
    { "read_error_in_the_detection", [] { return Padded(PlainEntry); }, "2026-01-02", "", {}, false,
        Fault::ReadInDetection, kInputOutputError, IndexAfter::Absent },
    { "seek_error_in_the_detection", [] { return Padded(PlainEntry); }, "2026-01-02", "", {}, false,
        Fault::SeekInDetection, kInputOutputError, IndexAfter::Absent },
    { "read_error_in_the_scan", [] { return Padded(PlainEntry); }, "2026-01-02", "", {}, false, Fault::ReadInScan,
        kInputOutputError, IndexAfter::Absent },
    { "seek_error_in_the_scan", [] { return Padded(PlainEntry); }, "2026-01-02", "", {}, false, Fault::SeekInScan,
        kInputOutputError, IndexAfter::Absent },
    { "read_error_of_the_day_shown", [] { return Padded(PlainEntry); }, "2026-01-02", "next\n", { 3 }, false,
        Fault::ReadOfTheDay, kInputOutputError },
    // 2026 has 365 days: no list position 365.
    { "pick_past_the_day_list", [] { return Padded(PlainEntry); }, "2026-12-31", "pick 365\npick 366\n", {}, false },
    { "clock_in_the_year_10000", [] { return Padded(PlainEntry); }, "", "next\nprevious\n", {}, false,
        Fault::ClockInYear10000, std::string(kClockOutOfRange), IndexAfter::Absent },
    { "previous_from_past_the_last_entry", January, "2026-09-30", "previous\nprevious\n", { 31, 30 }, false },
};

INSTANTIATE_TEST_SUITE_P(Hostile, OrdinaryTextStartup, testing::ValuesIn(kCases), CaseName());

}
