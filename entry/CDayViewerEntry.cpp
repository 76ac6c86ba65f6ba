// Showing one day: reading its entry from the yearly text and splitting it
// into scripture and comment.

#include "core/CDayViewer.h"

#include "core/CoreStrings.h"
#include "core/CViewerHost.h"
#include "entry/EntryText.h"
#include "textfile/DataFile.h"

#include <algorithm>
#include <sys/types.h>

namespace {

// The bytes of the entry window, up to the first zero byte among them.
std::string ReadEntryText(const DataDescriptor& file, std::int32_t nStart, std::int64_t nLength)
{
    if (nLength == 0)
        return {};
    std::string strText(static_cast<std::size_t>(nLength), '\0');
    strText.resize(ReadDataAt(file, strText.data(), strText.size(), nStart));
    const std::size_t nZero = strText.find('\0');
    if (nZero != std::string::npos)
        strText.resize(nZero);
    return strText;
}

}

void CDayViewer::ShowEntry()
{
    if (!m_bLoaded)
        return;

    const std::int32_t nDayIndex = m_nCurrentDay;
    m_strScripture.clear();
    m_strComment.clear();
    // A day the table does not record (past the text's last entry, or from a
    // list longer than the entries) shows empty texts under its own title.
    if (nDayIndex >= 1 && nDayIndex <= m_nEntryCount && nDayIndex <= kLastDaySlot) {
        if (const DataDescriptor text = OpenDataDescriptor(m_strTextFile)) {
            const std::int32_t nStart = m_aDayOffsets[static_cast<std::size_t>(nDayIndex)];
            const std::int64_t nEnd = nDayIndex == m_nEntryCount
                ? std::int64_t { m_nFileSize }
                : std::int64_t { m_aDayOffsets[static_cast<std::size_t>(nDayIndex) + 1] }
                    + std::int64_t { kEntryOverlap };
            const std::int64_t nLength = std::clamp<std::int64_t>(nEnd - nStart, 0, kEntryReadLimit);
            std::string strText = nStart < 0 ? std::string() : ReadEntryText(text, nStart, nLength);
            ExpandUnixLineEnds(strText);
            NormalizeEntryText(strText);
            SplitEntry(strText, m_strScripture, m_strComment);
        } else {
            m_strComment = LoadErrorText();
        }
    }
    SetTitle(nDayIndex);
    m_host.RefreshPanels();
}
