// Loading the day table: date-style detection, the scan of the yearly text
// and the index file that keeps the scan's result.

#include "core/CDayViewer.h"

#include "core/Calendar.h"
#include "core/CViewerHost.h"
#include "core/DateLabel.h"
#include "core/DaysOfYear.h"
#include "textfile/DataFile.h"
#include "textfile/DateStyleDetection.h"
#include "textfile/DayScan.h"
#include "textfile/FileStatus.h"
#include "textfile/IndexFile.h"

void CDayViewer::DetectDateStyle()
{
    if (const auto nStyle = DetectTextDateStyle(m_strTextFile))
        m_nDateStyle = *nStyle;
}

bool CDayViewer::ScanTextFile(std::FILE* pStream)
{
    const TextScan scan = ScanDayLabels(pStream, m_nYear, m_nDateStyle,
        [this](std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel) {
            m_aDayOffsets[static_cast<std::size_t>(nDayIndex)] = nOffset;
            m_host.InsertDayLabel(nDayIndex - 1, strLabel);
        });

    m_nFileSize = scan.nTextSize;
    m_nEntryCount = scan.nDaysFound > 0 ? scan.nDaysFound : 1;
    m_nCurrentDay = DayOfYear(m_nMonth, m_nDay, m_nYear);
    return scan.nDaysFound > 0;
}

bool CDayViewer::IsIndexCurrent() const
{
    const auto text = QueryFileStatus(m_strTextFile);
    return text && IsIndexNewerThanText(m_strIndexFile, *text);
}

bool CDayViewer::LoadDays()
{
    m_nDateStyle = kStyleFullPadded;

    const auto text = QueryFileStatus(m_strTextFile);
    if (!text || !IsReadableDataFile(*text))
        return false;

    // The text's status, taken once, serves both the check and the age test.
    if (IsIndexNewerThanText(m_strIndexFile, *text)) {
        const auto aStored = ReadIndexFile(m_strIndexFile);
        if (aStored && IsIndexUsable(*aStored, text->nSize, DaysInYear(m_nYear))) {
            m_aDayOffsets = *aStored;
            m_nFileSize = m_aDayOffsets[kTextSizeSlot];
            m_nEntryCount = m_aDayOffsets[kEntryCountSlot];
            // Every start on the index path lists the whole year.
            for (const YearDay day : DaysOfYear(m_nYear))
                m_host.InsertDayLabel(day.nDayIndex - 1, FormatDateLabel(day.nMonth, day.nDay, kStyleFullPadded));
            m_nCurrentDay = DayOfYear(m_nMonth, m_nDay, m_nYear);
            return true;
        }
    }

    DetectDateStyle();
    const DataFilePtr pText = OpenDataFile(m_strTextFile);
    if (!pText)
        return false;
    m_aDayOffsets.fill(0);
    // A text without a single day heading is not a yearly text: it keeps
    // the load error text in view and leaves no index behind.
    if (!ScanTextFile(pText.get()))
        return false;

    m_aDayOffsets[kTextSizeSlot] = m_nFileSize;
    m_aDayOffsets[kEntryCountSlot] = m_nEntryCount;
    // A failure to write only means that the next start scans again.
    WriteIndexFile(m_strIndexFile, m_aDayOffsets);
    return true;
}
