// Showing one day: reading its entry from the yearly text and splitting it
// into scripture and comment.

#include "core/CDayViewer.h"

#include "core/CoreStrings.h"
#include "core/CViewerHost.h"
#include "entry/DayEntry.h"

#include <utility>

void CDayViewer::ShowEntry()
{
    if (!m_bLoaded)
        return;

    // A day the table does not record (past the text's last entry, or from a
    // list longer than the entries) shows empty texts under its own title.
    DayEntry entry = ReadDayEntry(m_strTextFile, m_aDayOffsets, m_nCurrentDay, m_nEntryCount, m_nFileSize);
    m_strScripture = std::move(entry.strScripture);
    m_strComment = entry.status == EntryStatus::TextUnreadable ? LoadErrorText() : std::move(entry.strComment);
    SetTitle(m_nCurrentDay);
    m_host.RefreshPanels();
}
