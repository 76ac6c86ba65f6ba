// Whole start-ups of quorvel-text whose index write meets a fault: a
// file-size limit, a full disk, a read-only file system or a folder gone, a
// file system without anonymous files, or a kill at any step of the write.
// The first start never dies of the fault and shows the day; a kill leaves
// at most a temporary file. Each is followed by a normal start, which shows
// the day, exits 0 and leaves the folder holding exactly the text and a
// sound index.

#include "core/DateLabel.h"
#include "tests/hostile/QuorvelTextRun.h"
#include "tests/hostile/StraceRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "tests/support/ScopedSmallFileSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string kText = "01.txt";
const std::string kIndex = "01.qvi";
const std::vector<std::string> kStart { "--date", "2001-01-03" };
const std::string kShownToday = "Quorvel for Wednesday, January 03\n\n" + ScriptureOf(3) + "\n\n" + CommentOf(3) + "\n";
const std::string kTracedCalls = "openat,write,close,linkat,rename,renameat,renameat2";
constexpr std::time_t kTextAge = 3600;
// A memory file system this small holds the text and nothing much else.
constexpr std::size_t kSmallFileSystem = 256 * 1024;

std::string YearTextBytes()
{
    return MakeYearText(2001, kStyleFullPadded);
}

std::string SoundIndex()
{
    return EncodeIndexBytes(BuildYearText(2001, kStyleFullPadded).Table());
}

// An index of another text, older than the text beside it.
std::string OlderIndex()
{
    return EncodeIndexBytes(BuildYearText(2001, kStyleFullPadded, 200).Table());
}

// The step of the index write at which a fault is injected.
enum class Step { None, Create, Write, Link, Close, Rename };

enum class Outcome {
    // Killed by the injected signal.
    Killed,
    // The day shown, exit status 0, and no index: the folder holds what it
    // held before.
    ShownWithoutIndex,
    // The day shown, exit status 0, and a sound index beside the text.
    ShownWithIndex,
};

struct FaultCase {
    const char* pszName;
    Outcome outcome;
    Step step = Step::None;
    // The strace action at that step: "signal=SIGKILL", "error=ENOSPC".
    const char* pszAction = "";
    // The file system has no anonymous files: the writer names its
    // temporary file at once.
    bool bNamedTemporary = false;
    // The file-size limit of the shell, in blocks of 1024 bytes (ulimit -f).
    int nFileSizeBlocks = 0;
    // The folder lies on a full memory file system.
    bool bFullDisk = false;
    // An index of another text, older than the text, lies there already.
    bool bOlderIndex = false;
};

void PrintTo(const FaultCase& row, std::ostream* pOut)
{
    *pOut << row.pszName;
}

// The call of the index write at that step in a log of the traced calls.
std::optional<TracedCall> FindCall(const std::string& strLog, Step step, bool bNamedTemporary)
{
    std::string strFile;
    bool bLinked = false;
    for (const TracedCall& call : TracedCalls(strLog)) {
        const std::string& strName = call.strName;
        const std::string& strLine = call.strLine;
        const std::string& strResult = call.strResult;
        const bool bCreate = strName == "openat"
            && (bNamedTemporary ? strLine.find(".quorvel-index-") != std::string::npos
                                : strLine.find("O_TMPFILE") != std::string::npos);
        if (bCreate && strResult.find_first_not_of("0123456789") > 0) {
            strFile = strResult.substr(0, strResult.find(' '));
            if (step == Step::Create)
                return call;
        }
        const bool bOnFile = !strFile.empty() && strLine.starts_with(strName + "(" + strFile);
        if ((step == Step::Write && strName == "write" && bOnFile)
            || (step == Step::Close && strName == "close" && bOnFile && (bLinked || bNamedTemporary))
            || (step == Step::Link && strName == "linkat" && strResult.starts_with("0"))
            || (step == Step::Rename && strName.starts_with("rename")
                && strLine.find(".quorvel-index-") != std::string::npos))
            return call;
        bLinked = bLinked || (strName == "linkat" && strResult.starts_with("0"));
    }
    return std::nullopt;
}

std::vector<std::string> Strace(const std::string& strLog, const std::vector<std::string>& aInjections)
{
    return StracePrefix(strLog, kTracedCalls, aInjections);
}

std::string Injection(const TracedCall& call, const std::string& strAction, bool bAndAfter = false)
{
    return call.strName + ":" + strAction + ":when=" + std::to_string(call.nOrdinal) + (bAndAfter ? "+" : "");
}

class IndexWriteFault : public testing::TestWithParam<FaultCase> {
protected:
    IndexWriteFault()
        : m_work(m_root.Path() / "work")
    {
    }

    // The text, an hour old, and the older index where the row asks for one,
    // in that folder.
    void PutFiles(const fs::path& folder) const
    {
        fs::create_directories(folder);
        WriteFile((folder / kText).string(), YearTextBytes());
        SetFileTime((folder / kText).string(), std::time(nullptr) - kTextAge);
        if (GetParam().bOlderIndex) {
            WriteFile((folder / kIndex).string(), OlderIndex());
            // Made before the text's last write.
            SetFileTime((folder / kText).string(), std::time(nullptr) + kTextAge);
        }
    }

    // What the first start runs under: a shell with a limit, or strace with
    // the row's injections, whose calls a run in a twin folder counts.
    std::vector<std::string> FirstStartPrefix()
    {
        const FaultCase& row = GetParam();
        if (row.nFileSizeBlocks > 0)
            return { "bash", "-c", "ulimit -f " + std::to_string(row.nFileSizeBlocks) + " && exec \"$0\" \"$@\"" };
        if (!row.bNamedTemporary && row.step == Step::None)
            return {};
        if (!CanTrace()) {
            m_bSkipped = true;
            return {};
        }
        const std::string strLog = (m_root.Path() / "strace.log").string();
        const auto Probe = [this, &strLog](const std::vector<std::string>& aInjections) {
            const fs::path twin = m_root.Path() / "twin";
            fs::remove_all(twin);
            PutFiles(twin);
            EXPECT_EQ(RunQuorvelText(kStart, "", twin.string(), Strace(strLog, aInjections)).nExit, 0);
            return ReadFile(strLog);
        };
        std::vector<std::string> aInjections;
        if (row.bNamedTemporary) {
            const auto create = FindCall(Probe({}), Step::Create, false);
            if (!create)
                return { "false" };
            aInjections.push_back(Injection(*create, "error=EOPNOTSUPP"));
        }
        if (row.step != Step::None) {
            const auto call = FindCall(Probe(aInjections), row.step, row.bNamedTemporary);
            if (!call)
                return { "false" };
            // A folder that is gone stays gone for the calls that try again.
            const std::string strAction = row.pszAction;
            aInjections.push_back(Injection(*call, strAction, strAction == "error=ENOENT"));
        }
        return Strace("/dev/null", aInjections);
    }

    TempFolder m_root;
    fs::path m_work;
    bool m_bSkipped = false;
};

TEST_P(IndexWriteFault, NeitherEndsTheStartNorLeavesAnythingBehind)
{
    const FaultCase& row = GetParam();
    std::optional<ScopedSmallFileSystem> disk;
    if (row.bFullDisk) {
        disk.emplace(m_root.Path() / "disk", kSmallFileSystem);
        if (!disk->Mounted())
            GTEST_SKIP() << "cannot mount a memory file system here";
        m_work = m_root.Path() / "disk" / "work";
    }
    PutFiles(m_work);
    const std::string strFiller = (m_root.Path() / "disk" / "filler").string();
    if (row.bFullDisk) {
        // Filled to the last block, beside the folder.
        std::ofstream filler(strFiller, std::ios::binary);
        const std::string strBlock(4096, 'f');
        while (filler.write(strBlock.data(), static_cast<std::streamsize>(strBlock.size())))
            filler.flush();
    }
    const std::vector<std::string> aBefore = FolderEntries(m_work.string());
    const std::vector<std::string> aPrefix = FirstStartPrefix();
    if (m_bSkipped)
        GTEST_SKIP() << "strace cannot trace here";
    ASSERT_NE(aPrefix, std::vector<std::string> { "false" }) << "the traced run made no such call";

    const ProgramRun first = RunQuorvelText(kStart, "", m_work.string(), aPrefix);
    switch (row.outcome) {
    case Outcome::Killed: {
        EXPECT_EQ(first.nSignal, SIGKILL);
        // What the kill may leave: the writer's temporary file.
        for (const std::string& strName : FolderEntries(m_work.string())) {
            if (strName != kText && !(row.bOlderIndex && strName == kIndex)) {
                EXPECT_TRUE(strName.starts_with(".quorvel-index-")) << strName;
            }
        }
        if (row.bOlderIndex) {
            EXPECT_EQ(ReadFile((m_work / kIndex).string()), OlderIndex());
        }
        break;
    }
    case Outcome::ShownWithoutIndex:
        EXPECT_EQ(first.nExit, 0) << first.strErr;
        EXPECT_EQ(first.strOut, kShownToday);
        EXPECT_EQ(FolderEntries(m_work.string()), aBefore);
        break;
    case Outcome::ShownWithIndex:
        EXPECT_EQ(first.nExit, 0) << first.strErr;
        EXPECT_EQ(first.strOut, kShownToday);
        EXPECT_EQ(FolderEntries(m_work.string()), (std::vector<std::string> { kIndex, kText }));
        EXPECT_EQ(ReadFile((m_work / kIndex).string()), SoundIndex());
        break;
    }

    if (row.bFullDisk)
        fs::remove(strFiller);
    const ProgramRun next = RunQuorvelText(kStart, "", m_work.string());
    EXPECT_EQ(next.nExit, 0) << next.strErr;
    EXPECT_EQ(next.strOut, kShownToday);
    EXPECT_EQ(FolderEntries(m_work.string()), (std::vector<std::string> { kIndex, kText }));
    EXPECT_EQ(ReadFile((m_work / kIndex).string()), SoundIndex());
}

INSTANTIATE_TEST_SUITE_P(Hostile, IndexWriteFault,
    testing::Values(
        // ulimit -f 1: 1024 bytes, less than the index.
        FaultCase { "file_size_limit_of_1_block", Outcome::ShownWithoutIndex, Step::None, "", false, 1 },
        FaultCase { "file_size_limit_of_2_blocks", Outcome::ShownWithIndex, Step::None, "", false, 2 },
        FaultCase { "full_file_system", Outcome::ShownWithoutIndex, Step::None, "", false, 0, true },
        FaultCase { "no_space_for_the_file", Outcome::ShownWithoutIndex, Step::Create, "error=ENOSPC" },
        FaultCase { "no_space_for_the_bytes", Outcome::ShownWithoutIndex, Step::Write, "error=ENOSPC" },
        FaultCase { "no_space_for_the_name", Outcome::ShownWithoutIndex, Step::Link, "error=ENOSPC" },
        FaultCase { "read_only_file_system", Outcome::ShownWithoutIndex, Step::Create, "error=EROFS" },
        FaultCase { "folder_gone_before_the_link", Outcome::ShownWithoutIndex, Step::Link, "error=ENOENT" },
        FaultCase { "folder_gone_before_the_rename", Outcome::ShownWithoutIndex, Step::Rename, "error=ENOENT" },
        FaultCase { "close_fails", Outcome::ShownWithoutIndex, Step::Close, "error=EIO" },
        FaultCase { "no_anonymous_files", Outcome::ShownWithIndex, Step::None, "", true },
        FaultCase { "no_space_for_the_named_file", Outcome::ShownWithoutIndex, Step::Write, "error=ENOSPC", true },
        FaultCase { "killed_at_the_create", Outcome::Killed, Step::Create, "signal=SIGKILL" },
        FaultCase { "killed_at_the_write", Outcome::Killed, Step::Write, "signal=SIGKILL" },
        FaultCase { "killed_at_the_link", Outcome::Killed, Step::Link, "signal=SIGKILL" },
        FaultCase { "killed_at_the_close", Outcome::Killed, Step::Close, "signal=SIGKILL" },
        FaultCase { "killed_at_the_rename", Outcome::Killed, Step::Rename, "signal=SIGKILL" },
        FaultCase { "killed_at_the_rename_over_an_older_index", Outcome::Killed, Step::Rename, "signal=SIGKILL", false,
            0, false, true },
        FaultCase { "killed_at_the_named_write", Outcome::Killed, Step::Write, "signal=SIGKILL", true },
        FaultCase { "killed_at_the_named_close", Outcome::Killed, Step::Close, "signal=SIGKILL", true },
        FaultCase { "killed_at_the_named_rename", Outcome::Killed, Step::Rename, "signal=SIGKILL", true }),
    CaseName());

struct ModeCase {
    const char* pszName;
    const char* pszUmask;
    mode_t nMode;
};

class IndexModeTest : public testing::TestWithParam<ModeCase> { };

// The index gets the mode that creating it under its own name would give:
// 0666 less the umask the program was started with.
TEST_P(IndexModeTest, IsWhatAPlainCreateWouldGive)
{
    TempFolder folder;
    WriteFile(kText, YearTextBytes());
    SetFileTime(kText, std::time(nullptr) - kTextAge);
    const ProgramRun run = RunQuorvelText(
        kStart, "", "", { "bash", "-c", std::string("umask ") + GetParam().pszUmask + " && exec \"$0\" \"$@\"" });
    ASSERT_EQ(run.nExit, 0) << run.strErr;
    struct stat info { };
    ASSERT_EQ(stat(kIndex.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, GetParam().nMode);
}

INSTANTIATE_TEST_SUITE_P(Hostile, IndexModeTest,
    testing::Values(ModeCase { "umask_022", "022", 0644 }, ModeCase { "umask_027", "027", 0640 },
        ModeCase { "umask_077", "077", 0600 }, ModeCase { "umask_000", "000", 0666 }),
    CaseName());

}
