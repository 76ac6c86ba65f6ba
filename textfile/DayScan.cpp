#include "textfile/DayScan.h"

#include "core/DateLabel.h"
#include "core/DaysOfYear.h"
#include "textfile/FileStatus.h"
#include "textfile/LabelSearch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace {

// A window on the text that only moves forward. Text before the end of the
// last label found is never searched again, and what is dropped from the
// front makes room for the next read. It keeps no more than the tail of a
// label between two reads, so each read fills it with kScanReadSize bytes,
// which the stream passes on without copying them into a buffer of its own.
class ScanWindow {
public:
    ScanWindow(std::FILE* pStream, std::int32_t nTextSize)
        : m_pStream(pStream)
        , m_nUnread(nTextSize)
    {
        Fill();
    }

    // The errno of a read that failed, 0 while none has.
    int ReadError() const { return m_nReadError; }

    // The text offset of the label's first byte, or nothing once the text
    // has run out without it.
    std::optional<std::int32_t> Find(std::string_view strLabel)
    {
        for (;;) {
            const bool bTextEnds = m_nUnread == 0;
            const std::string_view strHeld(m_pBuffer.get(), m_nHeld);
            if (const auto nAt = FindWholeLabel(strHeld, strLabel, m_nSearchFrom, bTextEnds)) {
                m_nSearchFrom = *nAt + strLabel.size();
                return static_cast<std::int32_t>(m_nHeldStart + static_cast<std::int64_t>(*nAt));
            }
            if (bTextEnds)
                return std::nullopt;
            // Only the last label-length bytes can still hold the start of an
            // occurrence, or one whose following byte is not read yet.
            const std::size_t nTail = m_nHeld > strLabel.size() ? m_nHeld - strLabel.size() : 0;
            Drop(std::max(m_nSearchFrom, nTail));
            Fill();
        }
    }

private:
    void Drop(std::size_t nCount)
    {
        std::memmove(m_pBuffer.get(), m_pBuffer.get() + nCount, m_nHeld - nCount);
        m_nHeld -= nCount;
        m_nHeldStart += static_cast<std::int64_t>(nCount);
        m_nSearchFrom = m_nSearchFrom > nCount ? m_nSearchFrom - nCount : 0;
    }

    void Fill()
    {
        const std::size_t nRoom = std::min(kWindowSize - m_nHeld, kScanReadSize);
        const std::size_t nWanted = std::min(nRoom, static_cast<std::size_t>(m_nUnread));
        const std::size_t nRead = nWanted == 0 ? 0 : std::fread(m_pBuffer.get() + m_nHeld, 1, nWanted, m_pStream);
        m_nHeld += nRead;
        // A text that has become shorter since it was measured ends here,
        // and so does one that can no longer be read.
        if (nRead < nWanted && std::ferror(m_pStream))
            m_nReadError = errno;
        m_nUnread = nRead < nWanted ? 0 : m_nUnread - static_cast<std::int64_t>(nRead);
    }

    // A read and the tail of a label kept from the read before.
    static constexpr std::size_t kWindowSize = kScanReadSize + kLongestLabelLength;

    std::FILE* m_pStream;
    std::int64_t m_nUnread;
    std::unique_ptr<char[]> m_pBuffer = std::make_unique_for_overwrite<char[]>(kWindowSize);
    std::size_t m_nHeld = 0;
    std::int64_t m_nHeldStart = 0;
    std::size_t m_nSearchFrom = 0;
    int m_nReadError = 0;
};

// The size of the text behind the stream, within what 32-bit offsets can
// describe; the stream is left at the start of the text.
std::int32_t MeasureText(std::FILE* pStream)
{
    std::int64_t nSize = 0;
    if (fseeko(pStream, 0, SEEK_END) == 0)
        nSize = ftello(pStream);
    fseeko(pStream, 0, SEEK_SET);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(nSize, 0, kLargestTextFile));
}

}

TextScan ScanDayLabels(std::FILE* pStream, std::int32_t nYear, DateStyle nStyle, const DayFound& onDay)
{
    TextScan scan;
    scan.nTextSize = MeasureText(pStream);
    ScanWindow window(pStream, scan.nTextSize);
    for (const YearDay day : DaysOfYear(nYear)) {
        const std::string strLabel = FormatDateLabel(day.nMonth, day.nDay, nStyle);
        const auto nOffset = window.Find(strLabel);
        if (!nOffset)
            break;
        scan.nDaysFound = day.nDayIndex;
        onDay(day.nDayIndex, *nOffset, strLabel);
    }
    scan.nReadError = window.ReadError();
    return scan;
}
