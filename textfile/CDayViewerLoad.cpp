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

#include <algorithm>
#include <array>
#include <sys/types.h>

namespace {

// Whether the index file was made after the text was last written, in whole
// seconds: an index of the same second may predate the text's last change.
bool IsIndexNewer(const std::string& strIndexFile, const FileStatus& text)
{
    const auto index = QueryFileStatus(strIndexFile);
    return index && index->nCreated > text.nModified;
}

}

void CDayViewer::DetectDateStyle()
{
    const DataFilePtr pFile = OpenDataFile(m_strTextFile);
    if (!pFile)
        return;
    // One byte past the sample tells a label ending at its limit from the
    // start of a longer day number.
    std::array<char, kStyleSampleSize + 1> aSample {};
    const std::size_t nRead = std::fread(aSample.data(), 1, aSample.size(), pFile.get());
    const bool bTextEnds = nRead < aSample.size();
    if (const auto nStyle = DetectDateStyleInSample(std::string_view(aSample.data(), nRead), bTextEnds))
        m_nDateStyle = *nStyle;
}

bool CDayViewer::ScanTextFile(std::FILE* pStream)
{
    std::int64_t nSize = 0;
    if (fseeko(pStream, 0, SEEK_END) == 0)
        nSize = ftello(pStream);
    fseeko(pStream, 0, SEEK_SET);
    m_nFileSize = static_cast<std::int32_t>(std::clamp<std::int64_t>(nSize, 0, kLargestTextFile));

    const std::int32_t nFound = ScanDayLabels(pStream, m_nFileSize, m_nYear, m_nDateStyle,
        [this](std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel) {
            m_aDayOffsets[static_cast<std::size_t>(nDayIndex)] = nOffset;
            m_host.InsertDayLabel(nDayIndex - 1, strLabel);
        });

    m_nEntryCount = nFound > 0 ? nFound : 1;
    m_nCurrentDay = DayOfYear(m_nMonth, m_nDay, m_nYear);
    return nFound > 0;
}

bool CDayViewer::IsIndexCurrent() const
{
    const auto text = QueryFileStatus(m_strTextFile);
    return text && IsIndexNewer(m_strIndexFile, *text);
}

bool CDayViewer::LoadDays()
{
    m_nDateStyle = kStyleFullPadded;
    const auto text = QueryFileStatus(m_strTextFile);
    if (!text || !IsReadableDataFile(*text))
        return false;

    DayOffsetTable aStored {};
    // The text's status, taken once, serves both the check and the age test.
    if (IsIndexNewer(m_strIndexFile, *text) && ReadIndexFile(m_strIndexFile, aStored)
        && IsIndexUsable(aStored, text->nSize, DaysInYear(m_nYear))) {
        m_aDayOffsets = aStored;
        m_nFileSize = m_aDayOffsets[kTextSizeSlot];
        m_nEntryCount = m_aDayOffsets[kEntryCountSlot];
        // Every start on the index path lists the whole year.
        for (const YearDay day : DaysOfYear(m_nYear))
            m_host.InsertDayLabel(day.nDayIndex - 1, FormatDateLabel(day.nMonth, day.nDay, kStyleFullPadded));
        m_nCurrentDay = DayOfYear(m_nMonth, m_nDay, m_nYear);
        return true;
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
