#pragma once

#include "core/DayOffsetTable.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CViewerHost;
struct DayEntry;
struct FileFault;

// Everything one run of the viewer knows: the start-up date, the year's two
// file names, the day table, the day shown and the two texts shown. It
// reaches the window only through its CViewerHost, and the files only through
// the free functions of textfile/ and entry/, which know nothing of it.
//
// The fields are public so that the dialog and its panels can read them, as
// the framework's own classes allow. In the program only the viewer writes
// them; tests and benchmarks set them to drive one step on its own.
class CDayViewer {
public:
    // Seconds since 1970-01-01 UTC, read at start-up and by Today.
    using Clock = std::function<std::time_t()>;

    // The host must outlive the viewer. strFolder holds the yearly text and
    // its index, or is the text itself; empty when none was given: then the
    // current folder holds them when it holds the year's text, else
    // strDataFolder when that does (empty: no other folder is looked in).
    explicit CDayViewer(CViewerHost& host);
    CDayViewer(CViewerHost& host, Clock clock, std::string strFolder = {}, std::string strDataFolder = {});

    CDayViewer(const CDayViewer&) = delete;
    CDayViewer& operator=(const CDayViewer&) = delete;

    // Start-up: reads the clock, loads the day table and shows today's
    // entry, then removes what interrupted index writes left in the folder.
    // False when the yearly text cannot be loaded; the load error text then
    // stays in m_strComment.
    bool Start();

    // The four ways of moving between days. Today reads the clock again:
    // on another day than the start's, or with nothing loaded, it runs the
    // start again. Next and Previous never read the clock.
    void GoToday();
    void GoNext();
    void GoPrevious();
    // The user has just selected that position of the day list.
    void GoToListPosition(int nPosition);

    // Steps of the start-up and of showing a day; public so that each can be
    // driven on its own.

    // Reads the clock once and sets the date fields, the folder of the
    // year's files, both file names in it and the load error text in
    // m_strComment. A clock whose date lies outside the years 1 to 9999, or
    // that the local-time conversion cannot convert, gives no date and no
    // file names: the load then fails and says so.
    void PrepareToday();
    // Fills the day table and the day list from a current and sound index
    // file, or else by scanning the text and writing a new index. The text
    // is the one of that exact name, or else the folder's first of that name
    // in another ASCII case ("26.TXT"); m_strTextFile becomes its path. False
    // when the folder is missing or not a folder, or the text is missing,
    // cannot be opened or read, is not a regular file, is too large for
    // 32-bit offsets or holds no day heading at all, or a seek, read or
    // status query of the text fails: m_strComment then names the text's
    // absolute path and the reason above the load error text. False too,
    // with the folder's absolute path and the reason, when the clock gave no
    // date.
    bool LoadDays();
    // The index file was made after the text's last write and its last
    // status change, as IsIndexMadeAfterText tells; false when either
    // file's status cannot be taken.
    bool IsIndexCurrent() const;
    // Sets m_nDateStyle from January 2's heading, and whether the headings
    // stand at line starts; leaves the style as it is when none is found.
    // A seek or read that fails is kept for the load to report.
    void DetectDateStyle();
    // Records each day's heading, lists its label and sets the size, the
    // entry count (at least 1) and today's day index. False when not a
    // single day heading was found.
    bool ScanTextFile(std::FILE* pStream);
    // Reads day m_nCurrentDay into m_strScripture and m_strComment, sets the
    // caption and refreshes the panels; does nothing until loaded. For a day
    // the table does not record, the scripture is empty and the comment says
    // that the text has no entry for it; when the text can no longer be
    // opened, the comment names the file and the reason above the load error
    // text, and m_bTextUnreadable is set until a day is read again. When the
    // bytes read show that the table no longer describes the text, the day
    // list and the table are built again from the text first, as on a first
    // start, and the day's position is selected in the new list; a text that
    // then cannot be loaded leaves the viewer unloaded, with the file and the
    // reason shown.
    void ShowEntry();
    // Sets the caption "Quorvel for <weekday>, <date>" for that day index;
    // one that is no day of the year leaves the caption as it is.
    void SetTitle(std::int32_t nDayIndex);

    std::int32_t m_nYear = 0;
    std::int32_t m_nMonth = 0;
    std::int32_t m_nDay = 0;
    std::int32_t m_nYearDay = 0;
    std::int32_t m_nCurrentDay = 0;
    std::int32_t m_nEntryCount = 0;
    std::int32_t m_nDateStyle = 0;
    std::int32_t m_nFileSize = 0;
    DayOffsetTable m_aDayOffsets {};
    bool m_bLoaded = false;
    bool m_bTextUnreadable = false;
    // The folder of this year's files, empty for the current one: the folder
    // given, or the one that holds the year's text; the two file names are
    // paths in it.
    std::string m_strFolder;
    std::string m_strTextFile;
    std::string m_strIndexFile;
    std::string m_strScripture;
    std::string m_strComment;
    // The paths m_strComment names while it says why the text cannot be
    // read, in the order it names them; empty otherwise. A front end that
    // writes the comment to a terminal keeps each of them on one line.
    std::vector<std::string> m_aNamedPaths;

private:
    // The index path of the load: the table of a sound index, which must
    // describe a text of nTextSize bytes, and the whole year listed.
    bool LoadFromIndex(std::int64_t nTextSize);
    // The scan path of the load: detects the style, scans the text and
    // writes a new index, unless the text changed while it was read.
    bool LoadFromText();
    // Empties the day list and loads it and the table from the text again,
    // keeping the day shown; false, and no longer loaded, when the text
    // cannot be loaded.
    bool RebuildDayTable();
    // Start's load and first show of today, without the folder's tidying.
    bool LoadAndShowToday();
    DayEntry ReadCurrentEntry() const;
    // Takes the texts of an entry read, or what stands for them.
    void TakeEntry(DayEntry entry);
    void ShowSelectedDay();
    // Puts the text's absolute path and the fault's reason above the load
    // error text in m_strComment; false, for the load to return.
    bool ReportFailure(const FileFault& fault, const std::vector<std::string>& aNotes = {});
    // The same for a text that is not there, with a note for each place
    // where the user may have meant it to be.
    bool ReportMissingText(int nError);
    // What the window shows of a start that failed after one that did not.
    void ShowFailedStart();
    // The comment for a day the table records no entry for.
    std::string NoEntryComment() const;

    CViewerHost& m_host;
    Clock m_clock;
    // The folder as given, empty when none was; and the one looked in when
    // none was and the current folder does not hold the year's text.
    std::string m_strFolderGiven;
    std::string m_strDataFolder;
    // This start has written an index, or tried to.
    bool m_bIndexWritten = false;
    // The clock gave a date of the years 1 to 9999.
    bool m_bClockInRange = false;
    // January 2's heading, and so every heading, stands at a line start.
    bool m_bLineStartHeadings = false;
    // The errno of a seek or read that ended the last detection or scan
    // early, 0 when none did.
    int m_nReadError = 0;
};
