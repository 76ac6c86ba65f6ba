// Whole start-ups on hostile yearly texts and index files, each in a fresh
// folder: what the user sees is either the right entry or the load error
// text, nothing is written but the index beside the text, and the text file
// keeps its bytes and times.

#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/DayOffsetTable.h"
#include "core/LocalDate.h"
#include "tests/hostile/TreeSnapshot.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "textfile/IndexFile.h"
#include "viewer/CDayViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every case starts on 3 January 2001 (a Wednesday): files 01.txt, 01.qvi.
constexpr int kYear = 2001;
constexpr int kToday = 3;
const std::string kText = "01.txt";
const std::string kIndex = "01.qvi";
const std::string kTodayCaption = "Quorvel for Wednesday, January 03";
const std::string kNextCaption = "Quorvel for Thursday, January 04";
// The viewer works in work/; other/ holds what links point to. Both lie in
// one temporary folder, so a file made beside the work folder shows too.
const std::string kWork = "work";
const std::string kIndexInTree = kWork + "/" + kIndex;
constexpr std::time_t kTextAge = 3600;
// The largest regular file that 32-bit offsets can describe, and one byte
// more.
constexpr off_t kLargestText = 2147483647;
constexpr off_t kAboveLargestText = kLargestText + 1;
constexpr uid_t kNobody = 65534;
// Why a text cannot be loaded, as the comment names it.
constexpr const char* kNoSuchFile = "no such file";
constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kTooLarge = "larger than 2147483647 bytes";
constexpr const char* kNoHeading = "no day heading found";
constexpr const char* kPermissionDenied = "Permission denied";

std::string WellFormedText(DateStyle nStyle = kStyleFullPadded, const std::string& strLineEnd = "\r\n")
{
    return MakeYearText(kYear, nStyle, -1, strLineEnd);
}

// The table a scan of the well-formed style-0 text, or of the first nDays
// days of it, records.
DayOffsetTable TrueTable(int nDays = -1)
{
    return BuildYearText(kYear, kStyleFullPadded, nDays).Table();
}

void Check(bool bDone, const std::string& strWhat)
{
    if (!bDone)
        throw std::runtime_error("fixture: cannot " + strWhat);
}

// The text, its last write an hour ago, so that an index made now is newer.
void PutText(const std::string& strBytes, const std::string& strName = kText)
{
    WriteFile(strName, strBytes);
    SetFileTime(strName, std::time(nullptr) - kTextAge);
}

void PutIndexTable(const DayOffsetTable& aTable, const std::string& strName = kIndex)
{
    Check(WriteIndexFile(strName, aTable), "write an index");
}

void PutIndexBytes(const std::string& strBytes, const std::string& strName = kIndex)
{
    WriteFile(strName, strBytes);
}

void PutTextAndIndex(const DayOffsetTable& aTable)
{
    PutText(WellFormedText());
    PutIndexTable(aTable);
}

DayOffsetTable WithSlot(std::size_t nSlot, std::int32_t nValue)
{
    DayOffsetTable aTable = TrueTable();
    aTable[nSlot] = nValue;
    return aTable;
}

// The well-formed text with the same size, every label from January 3 on
// two bytes later: an index of the well-formed text passes every check of
// the start-up beside it.
std::string WithMovedLabels()
{
    std::string strText = WellFormedText();
    strText.insert(strText.find(ScriptureOf(2)) + ScriptureOf(2).size(), "  ");
    strText.resize(strText.size() - 2);
    return strText;
}

// The whole year headed "Jan 1", "Jan 2", ..., padded at its end to the
// well-formed text's size.
std::string InTheShortStyleOfTheSameSize()
{
    std::string strText = WellFormedText(kStyleShort);
    strText.resize(WellFormedText().size(), ' ');
    return strText;
}

void MakeFifo(const std::string& strName)
{
    Check(mkfifo(strName.c_str(), 0644) == 0, "make a FIFO");
}

void MakeSparse(const std::string& strName, off_t nSize)
{
    PutText(WellFormedText(), strName);
    Check(truncate(strName.c_str(), nSize) == 0, "make a sparse file");
    SetFileTime(strName, std::time(nullptr) - kTextAge);
}

// What the user sees: the caption (empty while the dialog's own title
// stands), the two panels. A failure's comment names the text's absolute
// path, known only once the test's folder is made, and the reason.
struct Shown {
    std::string strCaption;
    std::string strScripture;
    std::string strComment;
    const char* pszFailure = nullptr;
};

Shown LoadError(const char* pszReason)
{
    return { "", "", "", pszReason };
}

Shown ReadError(const std::string& strCaption, const char* pszReason)
{
    return { strCaption, "", "", pszReason };
}

Shown Day(int nDayIndex, const std::string& strCaption)
{
    return { strCaption, ScriptureOf(nDayIndex), CommentOf(nDayIndex) };
}

Shown Today()
{
    return Day(kToday, kTodayCaption);
}

// What is left at the index file's name after the start-up.
enum class IndexAfter {
    // Nothing: no index is written for a text that cannot be loaded.
    Absent,
    // Exactly what the fixture put there.
    Unchanged,
    // A regular file that holds the well-formed text's true table, either
    // kept or written anew by the scan.
    TrueTable,
    // A regular file that holds the table the scan found.
    Written,
};

// How the start-up meets the work folder. Read-only and unreadable need a
// user other than root, which the start-up then runs as.
enum class Folder {
    Writable,
    ReadOnly,
    // Read-only, and the text readable by its owner alone.
    TextUnreadable,
};

struct HostileCase {
    const char* pszName;
    std::function<void()> makeFiles;
    bool bStarts;
    Shown shown;
    IndexAfter index;
    Folder folder = Folder::Writable;
};

void PrintTo(const HostileCase& row, std::ostream* pOut)
{
    *pOut << row.pszName;
}

// A folder that cannot be written even by root: the start-up runs under an
// unprivileged user id while the folder is read-only.
class ScopedUnprivileged {
public:
    ScopedUnprivileged()
    {
        if (geteuid() == 0)
            m_bSwitched = seteuid(kNobody) == 0;
    }
    ~ScopedUnprivileged()
    {
        if (m_bSwitched && seteuid(0) != 0)
            std::abort();
    }
    ScopedUnprivileged(const ScopedUnprivileged&) = delete;
    ScopedUnprivileged& operator=(const ScopedUnprivileged&) = delete;

    bool Holds() const { return m_bSwitched || geteuid() != 0; }

private:
    bool m_bSwitched = false;
};

// A temporary folder with work/ as the current directory and other/ beside
// it.
class HostileFolder {
public:
    HostileFolder()
    {
        fs::create_directory(m_root.Path() / kWork);
        fs::create_directory(m_root.Path() / "other");
        fs::current_path(m_root.Path() / kWork);
    }
    ~HostileFolder()
    {
        // Removable again by a user other than root.
        std::error_code error;
        fs::permissions(m_root.Path(), fs::perms::owner_all, fs::perm_options::add, error);
        fs::permissions(m_root.Path() / kWork, fs::perms::owner_all, fs::perm_options::add, error);
    }

    // The work folder and what it holds become readable by anyone, as a
    // user's own files are, and the folder itself writable by no one.
    void MakeWorkReadOnly()
    {
        const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        const auto searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(m_root.Path(), readable | searchable);
        for (const auto& entry : fs::directory_iterator(m_root.Path() / kWork))
            fs::permissions(entry.path(), readable, fs::perm_options::add);
        fs::permissions(m_root.Path() / kWork, readable | searchable);
    }

    TreeSnapshot Snapshot() const { return SnapshotTree(m_root.Path()); }

private:
    TempFolder m_root;
};

class HostileFixture : public testing::Test {
protected:
    ScopedTimeZone m_zone { "UTC" };
    HostileFolder m_folder;
    RecordingHost m_host;
    CDayViewer m_viewer { m_host, [] { return LocalNoon(kYear, 1, kToday); } };

    void ExpectShown(const Shown& shown)
    {
        EXPECT_EQ(m_host.m_strCaption, shown.strCaption);
        EXPECT_EQ(m_viewer.m_strScripture, shown.strScripture);
        if (shown.pszFailure != nullptr) {
            EXPECT_EQ(m_viewer.m_strComment, LoadFailureText(InCurrentFolder(kText), shown.pszFailure));
        } else {
            EXPECT_EQ(m_viewer.m_strComment, shown.strComment);
        }
    }
};

class HostileStartup
    : public HostileFixture
    , public testing::WithParamInterface<HostileCase> { };

// The permissions taken from the text change its status after the index
// was put there, which makes that index stale: the same bytes are put there
// again, as a file made after them.
void PutIndexAgain()
{
    if (!fs::is_regular_file(fs::symlink_status(kIndex)))
        return;
    const std::string strBytes = ReadFile(kIndex);
    fs::remove(kIndex);
    PutIndexBytes(strBytes);
}

std::optional<DayOffsetTable> IndexTableOnDisk()
{
    if (!fs::is_regular_file(fs::symlink_status(kIndex)))
        return std::nullopt;
    return ReadIndexFile(kIndex);
}

TEST_P(HostileStartup, ShowsTheRightEntryOrTheLoadErrorAndWritesOnlyTheIndex)
{
    const HostileCase& row = GetParam();
    row.makeFiles();
    if (row.folder != Folder::Writable)
        m_folder.MakeWorkReadOnly();
    if (row.folder == Folder::TextUnreadable)
        fs::permissions(kText, fs::perms::owner_read | fs::perms::owner_write);
    if (row.folder != Folder::Writable)
        PutIndexAgain();
    const TreeSnapshot before = m_folder.Snapshot();

    bool bStarted = false;
    if (row.folder != Folder::Writable) {
        const ScopedUnprivileged unprivileged;
        if (!unprivileged.Holds())
            GTEST_SKIP() << "cannot drop to an unprivileged user";
        bStarted = m_viewer.Start();
    } else {
        bStarted = m_viewer.Start();
    }

    EXPECT_EQ(bStarted, row.bStarts);
    ExpectShown(row.shown);
    const TreeSnapshot after = m_folder.Snapshot();
    EXPECT_EQ(DescribeChanges(before, after, kIndexInTree), "");
    switch (row.index) {
    case IndexAfter::Absent:
        EXPECT_FALSE(after.contains(kIndexInTree));
        break;
    case IndexAfter::Unchanged:
        EXPECT_EQ(DescribeChanges(before, after, ""), "");
        break;
    case IndexAfter::TrueTable:
    case IndexAfter::Written: {
        const auto aOnDisk = IndexTableOnDisk();
        ASSERT_TRUE(aOnDisk.has_value());
        EXPECT_EQ(*aOnDisk, m_viewer.m_aDayOffsets);
        if (row.index == IndexAfter::TrueTable) {
            EXPECT_EQ(*aOnDisk, TrueTable());
        }
        break;
    }
    }
}

std::string Uppercased(std::string strText)
{
    std::transform(strText.begin(), strText.end(), strText.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return strText;
}

const std::string kUtf8Scripture = "\xE2\x80\x9CLove\xE2\x80\x9D \xE2\x80\x94 caf\xC3\xA9, \xC2\xBD";
const std::string kLatin1Scripture = "\xABLove\xBB \x97 caf\xE9, \xBD";

// January 1 to 3 with their own texts, and whatever follows.
std::string FirstDays(const std::string& strScripture3, const std::string& strTail)
{
    return MakeEntry("January 01", ScriptureOf(1), CommentOf(1)) + MakeEntry("January 02", ScriptureOf(2), CommentOf(2))
        + MakeEntry("January 03", strScripture3, CommentOf(3)) + strTail;
}

std::string RandomBytes(std::size_t nCount)
{
    std::mt19937 random(20010103);
    std::string strBytes(nCount, '\0');
    std::generate(strBytes.begin(), strBytes.end(), [&random] { return static_cast<char>(random()); });
    return strBytes;
}

const HostileCase kCases[] = {
    { "well_formed_text_without_index", [] { PutText(WellFormedText()); }, true, Today(), IndexAfter::TrueTable },
    { "well_formed_text_with_current_index", [] { PutTextAndIndex(TrueTable()); }, true, Today(),
        IndexAfter::Unchanged },

    // The text file is not a readable yearly text.
    { "text_is_a_folder", [] { fs::create_directory(kText); }, false, LoadError(kNotRegular), IndexAfter::Absent },
    { "text_is_a_fifo", [] { MakeFifo(kText); }, false, LoadError(kNotRegular), IndexAfter::Absent },
    { "text_is_a_link_to_dev_zero", [] { fs::create_symlink("/dev/zero", kText); }, false, LoadError(kNotRegular),
        IndexAfter::Absent },
    { "text_is_a_link_to_dev_null", [] { fs::create_symlink("/dev/null", kText); }, false, LoadError(kNotRegular),
        IndexAfter::Absent },
    { "text_is_a_dangling_link", [] { fs::create_symlink("../other/missing.txt", kText); }, false,
        LoadError(kNoSuchFile), IndexAfter::Absent },
    { "sparse_text_above_2_gib", [] { MakeSparse(kText, kAboveLargestText); }, false, LoadError(kTooLarge),
        IndexAfter::Absent },
    // The whole year stands before the hole, so the scan ends before it.
    { "sparse_text_of_the_largest_size", [] { MakeSparse(kText, kLargestText); }, true, Today(), IndexAfter::Written },
    { "sparse_text_above_2_gib_with_current_index",
        [] {
            MakeSparse(kText, kAboveLargestText);
            PutIndexTable(TrueTable());
        },
        false, LoadError(kTooLarge), IndexAfter::Unchanged },
    { "empty_text", [] { PutText(""); }, false, LoadError(kNoHeading), IndexAfter::Absent },
    { "only_zero_bytes", [] { PutText(std::string(5000, '\0')); }, false, LoadError(kNoHeading), IndexAfter::Absent },
    { "text_without_any_heading", [] { PutText(std::string(4000, 'x') + "\r\n\r\nJanuary\r\n\r\nJan 1st\r\n\r\n"); },
        false, LoadError(kNoHeading), IndexAfter::Absent },
    // January 2 is headed "January 2", the others "January 01": the scan
    // looks for "January 1", which stands nowhere whole.
    { "january_2_in_another_style",
        [] {
            std::string strText = WellFormedText();
            strText.replace(strText.find("January 02\r\n"), 10, "January 2");
            PutText(strText);
        },
        false, LoadError(kNoHeading), IndexAfter::Absent },
    { "headings_in_the_short_style", [] { PutText(WellFormedText(kStyleShort)); }, true, Today(), IndexAfter::Written },

    // Bytes are shown as stored, and line ends of other systems read well.
    { "utf8_text", [] { PutText(FirstDays(kUtf8Scripture, "")); }, true,
        { kTodayCaption, kUtf8Scripture, CommentOf(3) }, IndexAfter::Written },
    { "utf8_text_with_byte_order_mark", [] { PutText("\xEF\xBB\xBF" + FirstDays(kUtf8Scripture, "")); }, true,
        { kTodayCaption, kUtf8Scripture, CommentOf(3) }, IndexAfter::Written },
    { "latin1_text", [] { PutText(FirstDays(kLatin1Scripture, "")); }, true,
        { kTodayCaption, kLatin1Scripture, CommentOf(3) }, IndexAfter::Written },
    { "lf_only_line_ends", [] { PutText(WellFormedText(kStyleFullPadded, "\n")); }, true, Today(),
        IndexAfter::Written },
    { "cr_only_line_ends", [] { PutText(WellFormedText(kStyleFullPadded, "\r")); }, true, Today(),
        IndexAfter::Written },

    // The text ends early.
    { "next_heading_cut_by_the_end", [] { PutText(FirstDays(ScriptureOf(3), "January 0")); }, true, Today(),
        IndexAfter::Written },
    { "todays_heading_cut_by_the_end",
        [] {
            PutText(MakeEntry("January 01", ScriptureOf(1), CommentOf(1))
                + MakeEntry("January 02", ScriptureOf(2), CommentOf(2)) + "January 03");
        },
        true, { kTodayCaption, "", "" }, IndexAfter::Written },
    { "entries_end_before_today", [] { PutText(MakeYearText(kYear, kStyleFullPadded, 2)); }, true,
        { kTodayCaption, "", "There is no entry for January 03 in 01.txt." }, IndexAfter::Written },

    // The index is damaged, foreign or not a file: the scan runs instead.
    { "index_is_a_folder",
        [] {
            PutText(WellFormedText());
            fs::create_directory(kIndex);
        },
        true, Today(), IndexAfter::Unchanged },
    { "index_is_a_fifo",
        [] {
            PutText(WellFormedText());
            MakeFifo(kIndex);
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_is_a_link_to_another_file",
        [] {
            PutText(WellFormedText());
            WriteFile("../other/precious.bin", RandomBytes(kIndexFileSize));
            fs::create_symlink("../other/precious.bin", kIndex);
        },
        true, Today(), IndexAfter::TrueTable },
    // Writing through the link would make a file beside the work folder.
    { "index_is_a_dangling_link",
        [] {
            PutText(WellFormedText());
            fs::create_symlink("../other/missing.qvi", kIndex);
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_is_a_link_to_dev_zero",
        [] {
            PutText(WellFormedText());
            fs::create_symlink("/dev/zero", kIndex);
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_shorter_than_1480_bytes",
        [] {
            PutText(WellFormedText());
            PutIndexBytes(EncodeIndexBytes(TrueTable()).substr(0, kIndexFileSize - 2));
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_longer_than_1480_bytes",
        [] {
            PutText(WellFormedText());
            PutIndexBytes(EncodeIndexBytes(TrueTable()) + "tail");
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_of_random_bytes",
        [] {
            PutText(WellFormedText());
            PutIndexBytes(RandomBytes(kIndexFileSize));
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_entry_count_0", [] { PutTextAndIndex(WithSlot(kEntryCountSlot, 0)); }, true, Today(),
        IndexAfter::TrueTable },
    { "index_entry_count_minus_1", [] { PutTextAndIndex(WithSlot(kEntryCountSlot, -1)); }, true, Today(),
        IndexAfter::TrueTable },
    { "index_entry_count_400", [] { PutTextAndIndex(WithSlot(kEntryCountSlot, 400)); }, true, Today(),
        IndexAfter::TrueTable },
    { "index_offset_past_the_end",
        [] { PutTextAndIndex(WithSlot(365, static_cast<std::int32_t>(WellFormedText().size()))); }, true, Today(),
        IndexAfter::TrueTable },
    { "index_offset_negative", [] { PutTextAndIndex(WithSlot(1, -1)); }, true, Today(), IndexAfter::TrueTable },
    { "index_offsets_decreasing",
        [] {
            DayOffsetTable aTable = TrueTable();
            std::swap(aTable[3], aTable[4]);
            PutTextAndIndex(aTable);
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_offsets_repeating",
        [] {
            DayOffsetTable aTable = TrueTable();
            aTable[200] = aTable[199];
            PutTextAndIndex(aTable);
        },
        true, Today(), IndexAfter::TrueTable },
    { "index_of_another_text_of_another_size", [] { PutTextAndIndex(TrueTable(200)); }, true, Today(),
        IndexAfter::TrueTable },

    // The index passes every check of the start-up, but it was made from
    // another text of the same size (a copy that kept an older time): the
    // first entry shown finds it stale, and the text is scanned again.
    { "index_of_a_same_size_text_with_moved_labels",
        [] {
            PutText(WithMovedLabels());
            PutIndexTable(TrueTable());
        },
        true, Today(), IndexAfter::Written },
    { "index_of_a_same_size_text_in_another_style",
        [] {
            PutText(InTheShortStyleOfTheSameSize());
            PutIndexTable(TrueTable());
        },
        true, Today(), IndexAfter::Written },
    // The scan finds nothing, so the start fails, under today's caption, and
    // nothing is written for the text.
    { "index_beside_a_same_size_text_without_headings",
        [] {
            PutText(std::string(WellFormedText().size(), 'x'));
            PutIndexTable(TrueTable());
        },
        false, ReadError(kTodayCaption, kNoHeading), IndexAfter::Unchanged },

    // Nothing can be written: the entries still show.
    { "folder_cannot_be_written", [] { PutText(WellFormedText()); }, true, Today(), IndexAfter::Absent,
        Folder::ReadOnly },
    { "folder_cannot_be_written_with_stale_index", [] { PutTextAndIndex(WithSlot(kEntryCountSlot, 0)); }, true, Today(),
        IndexAfter::Unchanged, Folder::ReadOnly },
    { "text_cannot_be_read", [] { PutText(WellFormedText()); }, false, LoadError(kPermissionDenied), IndexAfter::Absent,
        Folder::TextUnreadable },
    // The index path opens the text only to show the day.
    { "text_cannot_be_read_with_current_index", [] { PutTextAndIndex(TrueTable()); }, true,
        ReadError(kTodayCaption, kPermissionDenied), IndexAfter::Unchanged, Folder::TextUnreadable },

    // A text made on another system may be named in upper case.
    { "text_named_in_upper_case", [] { PutText(WellFormedText(), "01.TXT"); }, true,
        { kTodayCaption, ScriptureOf(kToday), CommentOf(kToday) }, IndexAfter::TrueTable },
    { "text_named_in_both_cases",
        [] {
            PutText(WellFormedText());
            PutText(Uppercased(WellFormedText()), "01.TXT");
        },
        true, Today(), IndexAfter::TrueTable },
};

INSTANTIATE_TEST_SUITE_P(Hostile, HostileStartup, testing::ValuesIn(kCases), CaseName());

// The text changes after a successful start-up, before the next day is
// shown: the next day shows what can be read now. When what is read no
// longer fits the table, the text is scanned again; a new index is written
// when that scan finds days, and nothing when it finds none, which leaves
// the viewer unloaded with the load error text.
struct ChangeCase {
    const char* pszName;
    std::function<void()> change;
    Shown shown;
    bool bLoaded;
    IndexAfter index;
};

void PrintTo(const ChangeCase& row, std::ostream* pOut)
{
    *pOut << row.pszName;
}

class TextChangedAfterStartup
    : public HostileFixture
    , public testing::WithParamInterface<ChangeCase> { };

TEST_P(TextChangedAfterStartup, NextDayShowsWhatCanBeReadNow)
{
    PutText(WellFormedText());
    ASSERT_TRUE(m_viewer.Start());
    ExpectShown(Today());

    GetParam().change();
    const TreeSnapshot before = m_folder.Snapshot();
    m_viewer.GoNext();
    ExpectShown(GetParam().shown);
    EXPECT_EQ(m_viewer.m_bLoaded, GetParam().bLoaded);
    const TreeSnapshot after = m_folder.Snapshot();
    if (GetParam().index == IndexAfter::Written) {
        EXPECT_EQ(DescribeChanges(before, after, kIndexInTree), "");
        EXPECT_EQ(IndexTableOnDisk(), m_viewer.m_aDayOffsets);
    } else {
        EXPECT_EQ(DescribeChanges(before, after, ""), "");
    }
}

// The offset of January 4's scripture in the well-formed text.
off_t Day4Scripture()
{
    return static_cast<off_t>(TrueTable()[4] + std::string("January 04\r\n\r\n").size());
}

Shown Unreadable(const char* pszReason)
{
    return ReadError(kNextCaption, pszReason);
}

const ChangeCase kChanges[] = {
    { "deleted", [] { fs::remove(kText); }, Unreadable(kNoSuchFile), true, IndexAfter::Unchanged },
    { "truncated_to_nothing", [] { Check(truncate(kText.c_str(), 0) == 0, "truncate"); }, Unreadable(kNoHeading), false,
        IndexAfter::Unchanged },
    // January 4's heading still stands; the scan now ends with it.
    { "truncated_inside_the_next_scripture",
        [] { Check(truncate(kText.c_str(), Day4Scripture() + 9) == 0, "truncate"); }, { kNextCaption, "Scripture", "" },
        true, IndexAfter::Written },
    { "replaced_by_a_same_size_text_with_moved_labels",
        [] {
            PutText(WithMovedLabels(), "../other/replacement.txt");
            fs::rename("../other/replacement.txt", kText);
        },
        Day(4, kNextCaption), true, IndexAfter::Written },
    // Upper case headings are no headings.
    { "replaced_by_another_text",
        [] {
            PutText(Uppercased(WellFormedText()), "../other/replacement.txt");
            fs::rename("../other/replacement.txt", kText);
        },
        Unreadable(kNoHeading), false, IndexAfter::Unchanged },
    { "replaced_by_a_folder",
        [] {
            fs::remove(kText);
            fs::create_directory(kText);
        },
        Unreadable(kNotRegular), true, IndexAfter::Unchanged },
    { "replaced_by_a_fifo",
        [] {
            fs::remove(kText);
            MakeFifo(kText);
        },
        Unreadable(kNotRegular), true, IndexAfter::Unchanged },
    { "replaced_by_a_link_to_dev_zero",
        [] {
            fs::remove(kText);
            fs::create_symlink("/dev/zero", kText);
        },
        Unreadable(kNotRegular), true, IndexAfter::Unchanged },
};

INSTANTIATE_TEST_SUITE_P(Hostile, TextChangedAfterStartup, testing::ValuesIn(kChanges), CaseName());

// Each start removes what index writes cut short by a crash left behind:
// regular files named like the writer's temporary files, of any content.
// Everything else stays, however close its name.
// In the order the snapshot lists them.
const std::string kLeftovers[] = { ".quorvel-index-000000", ".quorvel-index-Ab3dE9", ".quorvel-index-zzzzzz" };

void PutLeftovers()
{
    WriteFile(kLeftovers[0], EncodeIndexBytes(TrueTable()).substr(0, 700));
    WriteFile(kLeftovers[1], "");
    WriteFile(kLeftovers[2], EncodeIndexBytes(TrueTable()));
}

std::string LeftoversRemoved()
{
    std::string strRemoved;
    for (const std::string& strName : kLeftovers)
        strRemoved += "removed: " + kWork + "/" + strName + "\n";
    return strRemoved;
}

TEST_F(HostileFixture, StartRemovesOnlyTheLeftoversOfInterruptedIndexWrites)
{
    PutText(WellFormedText());
    PutLeftovers();
    WriteFile("../other/precious.bin", RandomBytes(64));
    for (const char* pszKept : { ".quorvel-index-Ab3dE", ".quorvel-index-Ab3dE9x", ".quorvel-index-Ab-dE9",
             ".quorvel-index-Ab3dE\xe9", "quorvel-index-Ab3dE9", ".quorvel-index-", ".Quorvel-index-Ab3dE9" })
        WriteFile(pszKept, "a user's own file");
    fs::create_directory(".quorvel-index-Folder");
    fs::create_symlink("../other/precious.bin", ".quorvel-index-Linked");
    MakeFifo(".quorvel-index-Fifo00");
    const TreeSnapshot before = m_folder.Snapshot();

    ASSERT_TRUE(m_viewer.Start());
    ExpectShown(Today());
    EXPECT_EQ(DescribeChanges(before, m_folder.Snapshot(), kIndexInTree), LeftoversRemoved());
}

// The leftovers go on a start that fails as well.
TEST_F(HostileFixture, StartWithoutTheTextRemovesTheLeftoversToo)
{
    PutLeftovers();
    const TreeSnapshot before = m_folder.Snapshot();

    EXPECT_FALSE(m_viewer.Start());
    EXPECT_EQ(DescribeChanges(before, m_folder.Snapshot(), kIndexInTree), LeftoversRemoved());
}

// A start on the index path reads the folder's entries only when they
// changed after the index was put in place: a leftover that no change of the
// folder announces (its time set back here) stays until the folder changes.
TEST_F(HostileFixture, StartOnTheIndexPathReadsTheFolderOnlyOnceItChanged)
{
    PutTextAndIndex(TrueTable());
    WriteFile(kLeftovers[0], "");
    SetFileTime(".", std::time(nullptr) - kTextAge);
    ASSERT_TRUE(m_viewer.Start());
    ExpectShown(Today());
    EXPECT_TRUE(fs::exists(kLeftovers[0])) << "the folder was read";

    SetFileTime(".", std::time(nullptr) + 2);
    ASSERT_TRUE(m_viewer.Start());
    EXPECT_FALSE(fs::exists(kLeftovers[0])) << "the folder was not read";
}

}
