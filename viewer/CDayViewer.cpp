#include "viewer/CDayViewer.h"

#include "core/Calendar.h"
#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/DaysOfYear.h"
#include "core/LocalDate.h"
#include "core/WindowTitle.h"
#include "core/YearFiles.h"
#include "entry/DayEntry.h"
#include "textfile/ByteOrderMark.h"
#include "textfile/DataFile.h"
#include "textfile/DateStyleDetection.h"
#include "textfile/DayScan.h"
#include "textfile/FileFault.h"
#include "textfile/FileStatus.h"
#include "textfile/Folder.h"
#include "textfile/IndexFile.h"
#include "viewer/CViewerHost.h"

#include <cerrno>
#include <utility>

CDayViewer::CDayViewer(CViewerHost& host)
    : CDayViewer(host, [] { return std::time(nullptr); })
{
}

CDayViewer::CDayViewer(CViewerHost& host, Clock clock, std::string strFolder, std::string strDataFolder)
    : m_strFolder(strFolder)
    , m_host(host)
    , m_clock(std::move(clock))
    , m_strFolderGiven(std::move(strFolder))
    , m_strDataFolder(std::move(strDataFolder))
{
}

void CDayViewer::PrepareToday()
{
    const auto today = LocalDateOf(m_clock());

    m_strComment = LoadErrorText();
    m_aNamedPaths.clear();

    m_bClockInRange = today.has_value();
    const LocalDate date = today.value_or(LocalDate {});
    m_nYear = date.nYear;
    m_nMonth = date.nMonth;
    m_nDay = date.nDay;
    m_nYearDay = date.nYearDay;

    m_strFolder = m_strFolderGiven;
    // Without a year there are no files to name.
    if (!today) {
        m_strIndexFile.clear();
        m_strTextFile.clear();
        return;
    }
    const std::string strTextName = TextFileName(m_nYear);
    std::string strText = JoinPath(m_strFolder, strTextName);
    if (!m_strFolderGiven.empty()) {
        // "quorvel ~/Daily/26.txt": the text named where its folder goes.
        if (NamesFileIgnoringCase(m_strFolderGiven, strTextName)) {
            m_strFolder = FolderOf(m_strFolderGiven);
            strText = JoinPath(m_strFolder, strTextName);
        }
    } else if (!m_strDataFolder.empty()) {
        // A start from a menu entry is in the home folder, which rarely
        // holds the text: the user's data folder may. The entry found in
        // either, in its own case, is the text.
        if (const auto strHere = FindEntryIgnoringCase(strText)) {
            strText = *strHere;
        } else if (const auto strThere = FindEntryIgnoringCase(JoinPath(m_strDataFolder, strTextName))) {
            m_strFolder = m_strDataFolder;
            strText = *strThere;
        }
    }
    m_strIndexFile = JoinPath(m_strFolder, IndexFileName(m_nYear));
    m_strTextFile = strText;
}

bool CDayViewer::Start()
{
    m_bLoaded = false;
    m_bTextUnreadable = false;
    m_bIndexWritten = false;
    m_strScripture.clear();
    PrepareToday();
    m_host.ResetDayList();
    const bool bShown = LoadAndShowToday();
    // What a crash in the middle of an index write left behind goes once the
    // day is in view. The folder's entries are read for it only after an
    // index write or a change in the folder since its index was put in
    // place: a folder of many files would slow every start.
    if (m_bIndexWritten || MayHoldIndexLeftovers(m_strIndexFile))
        RemoveIndexLeftovers(m_strIndexFile);
    return bShown;
}

bool CDayViewer::LoadAndShowToday()
{
    if (!LoadDays())
        return false;
    m_bLoaded = true;
    m_host.SelectDayListPosition(m_nCurrentDay - 1);
    ShowEntry();
    // An index that turned out stale, beside a text that holds no day
    // heading any more, fails the start as the scan alone would have.
    if (!m_bLoaded)
        return false;
    m_host.FocusDayList();
    return true;
}

bool CDayViewer::LoadDays()
{
    m_nDateStyle = kStyleFullPadded;
    m_bLineStartHeadings = false;
    if (!m_bClockInRange) {
        // No year names a text: the folder is named.
        const std::string strFolder = AbsoluteFolder(m_strFolder);
        m_strComment = LoadFailureText(strFolder, kClockOutOfRange);
        m_aNamedPaths = { strFolder };
        return false;
    }
    auto text = QueryFileStatus(m_strTextFile);
    if (!text) {
        // The folder and its listing are looked at only when the text's
        // exact name fails. A folder that is missing fails with the system's
        // word for it, and a file given as the folder as not a folder, not
        // as a text that is missing from a folder that is there.
        if (const int nError = FolderError(m_strFolder)) {
            if (nError == ENOTDIR)
                return ReportFailure({ FileFault::Kind::NotAFolder });
            return ReportFailure({ FileFault::Kind::SystemError, nError });
        }
        // A file made on another system may be named "26.TXT"; the index
        // keeps its own name.
        m_strTextFile = FindEntryIgnoringCase(m_strTextFile).value_or(m_strTextFile);
        text = QueryFileStatus(m_strTextFile);
        if (!text)
            return ReportMissingText(errno);
    }
    if (const auto fault = FaultOfStatus(*text))
        return ReportFailure(*fault);

    if (IsIndexCurrent() && LoadFromIndex(text->nSize))
        return true;
    return LoadFromText();
}

bool CDayViewer::LoadFromIndex(std::int64_t nTextSize)
{
    const auto aStored = ReadIndexFile(m_strIndexFile);
    if (!aStored || !IsIndexUsable(*aStored, nTextSize, DaysInYear(m_nYear)))
        return false;
    m_aDayOffsets = *aStored;
    m_nFileSize = m_aDayOffsets[kTextSizeSlot];
    m_nEntryCount = m_aDayOffsets[kEntryCountSlot];
    // Every start on the index path lists the whole year.
    for (const YearDay day : DaysOfYear(m_nYear))
        m_host.InsertDayLabel(day.nDayIndex - 1, FormatDateLabel(day.nMonth, day.nDay, kStyleFullPadded));
    m_nCurrentDay = DayOfYear(m_nMonth, m_nDay, m_nYear);
    return true;
}

bool CDayViewer::LoadFromText()
{
    m_nDateStyle = kStyleFullPadded;
    m_bLineStartHeadings = false;
    // The text's state before anything of it is read, to be compared with
    // its state once the scan is done.
    const auto before = QueryFileState(m_strTextFile);
    if (!before)
        return ReportFailure(FaultOfError(errno));
    // A text that could not be read to its end, or without a single day
    // heading, is not loaded: it keeps the load error text in view and
    // leaves no index behind.
    DetectDateStyle();
    if (m_nReadError != 0)
        return ReportFailure({ FileFault::Kind::SystemError, m_nReadError });
    FileFault fault;
    const DataFilePtr pText = OpenDataFile(m_strTextFile, &fault);
    if (!pText)
        return ReportFailure(fault);
    m_aDayOffsets.fill(0);
    const bool bFound = ScanTextFile(pText.get());
    if (m_nReadError != 0)
        return ReportFailure({ FileFault::Kind::SystemError, m_nReadError });
    if (!bFound && BeginsWithUtf16Mark(pText.get()))
        return ReportFailure({ FileFault::Kind::Utf16Text });
    if (!bFound)
        return ReportFailure({ FileFault::Kind::NoDayHeading });

    m_aDayOffsets[kTextSizeSlot] = m_nFileSize;
    m_aDayOffsets[kEntryCountSlot] = m_nEntryCount;
    // A text replaced or written to while it was scanned may not be the one
    // the table describes, and an index written now would be newer than it:
    // the next start would take the index. Without one, it scans again.
    // A failure to write only means the same.
    const auto after = QueryFileState(m_strTextFile);
    if (!after)
        return ReportFailure(FaultOfError(errno));
    if (before == after) {
        WriteIndexFile(m_strIndexFile, m_aDayOffsets);
        m_bIndexWritten = true;
    }
    return true;
}

bool CDayViewer::RebuildDayTable()
{
    const std::int32_t nShownDay = m_nCurrentDay;
    m_host.ResetDayList();
    const bool bLoaded = LoadFromText();
    m_nCurrentDay = nShownDay;
    if (!bLoaded) {
        m_bLoaded = false;
        return false;
    }
    m_host.SelectDayListPosition(m_nCurrentDay - 1);
    return true;
}

bool CDayViewer::IsIndexCurrent() const
{
    const auto text = QueryFileStatus(m_strTextFile);
    if (!text)
        return false;
    const auto index = QueryFileStatus(m_strIndexFile);
    return index && IsIndexMadeAfterText(*index, *text);
}

void CDayViewer::DetectDateStyle()
{
    const DetectedStyle detected = DetectTextDateStyle(m_strTextFile);
    if (detected.nStyle)
        m_nDateStyle = *detected.nStyle;
    m_bLineStartHeadings = detected.place == LabelPlace::LineStart;
    m_nReadError = detected.nReadError;
}

bool CDayViewer::ScanTextFile(std::FILE* pStream)
{
    const LabelPlace place = m_bLineStartHeadings ? LabelPlace::LineStart : LabelPlace::Anywhere;
    const TextScan scan = ScanDayLabels(pStream, m_nYear, m_nDateStyle, place,
        [this](std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel) {
            m_aDayOffsets[static_cast<std::size_t>(nDayIndex)] = nOffset;
            m_host.InsertDayLabel(nDayIndex - 1, strLabel);
        });

    m_nReadError = scan.nReadError;
    m_nFileSize = scan.nTextSize;
    m_nEntryCount = scan.nDaysFound > 0 ? scan.nDaysFound : 1;
    m_nCurrentDay = DayOfYear(m_nMonth, m_nDay, m_nYear);
    return scan.nDaysFound > 0;
}

void CDayViewer::ShowEntry()
{
    if (!m_bLoaded)
        return;

    DayEntry entry = ReadCurrentEntry();
    // The bytes read do not fit the table: the text changed since the table
    // was made (a copy that kept the old size and time, an index of another
    // year or style). The table is built again from the text, once, and the
    // day read from the new one is shown as it reads.
    if (entry.status != EntryStatus::Stale) {
        TakeEntry(std::move(entry));
    } else if (RebuildDayTable()) {
        TakeEntry(ReadCurrentEntry());
    } else {
        // The load has named the file and the reason in m_strComment.
        m_strScripture.clear();
        m_bTextUnreadable = true;
    }
    SetTitle(m_nCurrentDay);
    m_host.RefreshPanels();
}

void CDayViewer::TakeEntry(DayEntry entry)
{
    m_bTextUnreadable = entry.status == EntryStatus::TextUnreadable;
    m_strScripture = std::move(entry.strScripture);
    m_aNamedPaths.clear();
    switch (entry.status) {
    case EntryStatus::Read:
    case EntryStatus::Stale:
        m_strComment = std::move(entry.strComment);
        break;
    case EntryStatus::NotRecorded:
        // A day past the text's last entry, or from a list longer than the
        // entries, says so under its own title.
        m_strComment = NoEntryComment();
        break;
    case EntryStatus::TextUnreadable:
        ReportFailure(entry.fault);
        break;
    }
}

bool CDayViewer::ReportFailure(const FileFault& fault, const std::vector<std::string>& aNotes)
{
    const std::string strFolder = AbsoluteFolder(m_strFolder);
    // A file where the folder goes is named itself.
    const std::string strPath
        = fault.kind == FileFault::Kind::NotAFolder ? strFolder : JoinPath(strFolder, NameOf(m_strTextFile));
    m_strComment = LoadFailureText(strPath, DescribeFileFault(fault), aNotes);
    m_aNamedPaths = { strPath };
    return false;
}

bool CDayViewer::ReportMissingText(int nError)
{
    const FileFault fault = FaultOfError(nError);
    const bool bMissing = fault.kind == FileFault::Kind::NoSuchFile;
    std::vector<std::string> aNotes;
    // Last year's text is the commonest file in the place of this one's.
    const auto nStem = YearTextStem(TextFileName(m_nYear));
    if (const auto strOther = bMissing && nStem ? FindOtherYearText(m_strFolder, *nStem) : std::nullopt)
        aNotes.push_back(OtherYearNote(*strOther));
    // Without a folder given, the user's data folder was looked in too.
    const bool bAlsoLooked = bMissing && m_strFolderGiven.empty() && !m_strDataFolder.empty() && m_strFolder.empty()
        && AbsoluteFolder(m_strFolder) != AbsoluteFolder(m_strDataFolder);
    if (bAlsoLooked)
        aNotes.push_back(AlsoKeptInNote(m_strDataFolder));
    ReportFailure(fault, aNotes);
    if (bAlsoLooked)
        m_aNamedPaths.push_back(m_strDataFolder);
    return false;
}

std::string CDayViewer::NoEntryComment() const
{
    const std::string strName = NameOf(m_strTextFile);
    if (m_nCurrentDay <= m_nEntryCount || m_nCurrentDay > DaysInYear(m_nYear))
        return NoEntryForThisDayText(strName);
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(m_nCurrentDay, nMonth, nDay, m_nYear);
    // The date selector lists the days in the text's own form after a scan,
    // and in the first form on the index path, where the style stays 0.
    return NoEntryText(FormatDateLabel(nMonth, nDay, m_nDateStyle), strName);
}

DayEntry CDayViewer::ReadCurrentEntry() const
{
    return ReadDayEntry(m_strTextFile, m_aDayOffsets, m_nCurrentDay, m_nEntryCount, m_nFileSize, m_nYear);
}

void CDayViewer::SetTitle(std::int32_t nDayIndex)
{
    // A day index that is no day of the year has no date to name: the
    // caption stays as it is.
    if (nDayIndex < 1 || nDayIndex > DaysInYear(m_nYear))
        return;
    m_host.SetCaption(FormatWindowTitle(m_nYear, nDayIndex));
}

void CDayViewer::GoToday()
{
    const auto today = LocalDateOf(m_clock());
    if (m_bLoaded && today && today->nYear == m_nYear && today->nYearDay == m_nYearDay) {
        m_nCurrentDay = m_nYearDay + 1;
        ShowSelectedDay();
        return;
    }
    // A window left open overnight, or woken the next morning, shows the new
    // day, and a new year's own text; one that found no text finds what has
    // been put in place since.
    if (!Start())
        ShowFailedStart();
}

void CDayViewer::ShowFailedStart()
{
    // As a first start that failed shows it: no day in the caption, the
    // scripture empty, the reason in the comment.
    m_host.SetCaption(std::string(kProgramTitle));
    m_host.RefreshPanels();
    m_host.FocusDayList();
}

void CDayViewer::GoNext()
{
    m_nCurrentDay = m_nCurrentDay < m_nEntryCount ? m_nCurrentDay + 1 : 1;
    ShowSelectedDay();
}

void CDayViewer::GoPrevious()
{
    // From January 1, and from a day past the text's last entry, to the last
    // entry.
    m_nCurrentDay = m_nCurrentDay <= 1 || m_nCurrentDay > m_nEntryCount ? m_nEntryCount : m_nCurrentDay - 1;
    ShowSelectedDay();
}

void CDayViewer::GoToListPosition(int nPosition)
{
    // The selection already stands where the user put it, and the focus
    // stays in the date selector.
    m_nCurrentDay = nPosition + 1;
    ShowEntry();
}

void CDayViewer::ShowSelectedDay()
{
    m_host.SelectDayListPosition(m_nCurrentDay - 1);
    ShowEntry();
    m_host.FocusDayList();
}
