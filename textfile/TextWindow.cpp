/*
 * Finds labels in a text through a sliding buffer, so that memory use does not grow with the text.
 * Find searches the held bytes and, when they give no match, has Drop discard the front and Fill
 * append the next piece, until m_nUnread reaches 0. Positions such as m_nSearchFrom count from the
 * start of the buffer; adding m_nHeldStart turns them into offsets in the text. A failed seek or a
 * short read also sets m_nUnread to 0, which ends the search loop.
 */
#include "textfile/TextWindow.h"

#include "textfile/FileStatus.h"
#include "textfile/LabelSearch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/types.h>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsLineEnd(char ch)
{
    return ch == '\r' || ch == '\n';
}

}

TextWindow::TextWindow(std::FILE* pStream, std::size_t nFirstRead)
    : m_pStream(pStream)
{
    std::int64_t nSize = 0;
    // The position must be back at 0 before Fill reads. If any of the three steps fails, the size
    // becomes 0, so Fill asks for nothing and the text counts as empty.
    if (fseeko(m_pStream, 0, SEEK_END) != 0 || (nSize = ftello(m_pStream)) < 0 || fseeko(m_pStream, 0, SEEK_SET) != 0) {
        m_nReadError = errno;
        nSize = 0;
    }
    m_nTextSize = static_cast<std::int32_t>(std::clamp<std::int64_t>(nSize, 0, kLargestTextFile));
    m_nUnread = m_nTextSize;
    Fill(nFirstRead);
}

std::optional<TextWindow::Match> TextWindow::Find(
    std::span<const std::string> aLabels, LabelPlace place, std::optional<std::int32_t>* pnAnywhere)
{
    std::size_t nLongest = 0;
    for (const std::string& strLabel : aLabels)
        nLongest = std::max(nLongest, strLabel.size());
    for (;;) {
        const bool bTextEnds = TextEnds();
        const std::string_view strHeld = Held();
        std::optional<std::size_t> nBestAt;
        std::size_t nBestLabel = 0;
        for (std::size_t nLabel = 0; nLabel < aLabels.size(); ++nLabel) {
            const std::string& strLabel = aLabels[nLabel];
            // The best place so far bounds the search for the remaining labels, and on a tie the
            // label with the lower index stays. An occurrence that is whole but not in place is
            // passed by stepping one byte on.
            for (auto nAt = FindWholeLabel(strHeld, strLabel, m_nSearchFrom, bTextEnds);
                 nAt && (!nBestAt || *nAt < *nBestAt); nAt = FindWholeLabel(strHeld, strLabel, *nAt + 1, bTextEnds)) {
                const auto nOffset = static_cast<std::int32_t>(m_nHeldStart + static_cast<std::int64_t>(*nAt));
                if (pnAnywhere && (!*pnAnywhere || nOffset < **pnAnywhere))
                    *pnAnywhere = nOffset;
                if (place == LabelPlace::Anywhere || StartsLine(*nAt)) {
                    nBestAt = nAt;
                    nBestLabel = nLabel;
                    break;
                }
            }
        }
        if (nBestAt) {
            m_nSearchFrom = *nBestAt + aLabels[nBestLabel].size();
            return Match { static_cast<std::int32_t>(m_nHeldStart + static_cast<std::int64_t>(*nBestAt)), nBestLabel };
        }
        if (bTextEnds)
            return std::nullopt;
        // Only the last label-length bytes can still hold the start of an
        // occurrence, or one whose following byte is not read yet.
        const std::size_t nTail = m_nHeld > nLongest ? m_nHeld - nLongest : 0;
        // With 1000 bytes held, a longest label of 12 and the search point before 988, 988 bytes
        // go and 12 stay. A 12-byte label that ends at the last held byte was not accepted yet,
        // and is found after the next read.
        Drop(std::max(m_nSearchFrom, nTail));
        Fill();
    }
}

void TextWindow::MoveTo(std::int32_t nOffset)
{
    m_nHeld = 0;
    m_nHeldStart = nOffset;
    m_nSearchFrom = 0;
    // The search point follows a label here, and no label starts with a
    // blank: whatever stood before it on its line no longer matters.
    m_bHeldStartsLine = false;
    if (fseeko(m_pStream, nOffset, SEEK_SET) != 0) {
        m_nReadError = errno;
        m_nUnread = 0;
        return;
    }
    m_nUnread = std::max<std::int64_t>(std::int64_t { m_nTextSize } - nOffset, 0);
    Fill();
}

bool TextWindow::StartsLine(std::size_t nAt) const
{
    const char* pHeld = m_pBuffer.get();
    std::size_t nFirst = nAt;
    while (nFirst > 0 && IsBlank(pHeld[nFirst - 1]))
        --nFirst;
    // What stood before the window is gone, so the flag saved by Drop or MoveTo answers; this also
    // keeps nFirst - 1 below from wrapping.
    if (nFirst == 0)
        return m_bHeldStartsLine;
    if (m_nHeldStart == 0 && nFirst == kUtf8ByteOrderMark.size() && Held().starts_with(kUtf8ByteOrderMark))
        return true;
    return IsLineEnd(pHeld[nFirst - 1]);
}

void TextWindow::Drop(std::size_t nCount)
{
    // Must come before the move, which overwrites the bytes that StartsLine looks back at.
    m_bHeldStartsLine = StartsLine(nCount);
    std::memmove(m_pBuffer.get(), m_pBuffer.get() + nCount, m_nHeld - nCount);
    m_nHeld -= nCount;
    m_nHeldStart += static_cast<std::int64_t>(nCount);
    m_nSearchFrom = m_nSearchFrom > nCount ? m_nSearchFrom - nCount : 0;
}

void TextWindow::Fill(std::size_t nMost)
{
    const std::size_t nRoom = std::min(kWindowSize - m_nHeld, nMost);
    const std::size_t nWanted = std::min(nRoom, static_cast<std::size_t>(m_nUnread));
    const std::size_t nRead = nWanted == 0 ? 0 : std::fread(m_pBuffer.get() + m_nHeld, 1, nWanted, m_pStream);
    m_nHeld += nRead;
    // A text that has become shorter since it was measured ends here, and
    // so does one that can no longer be read.
    if (nRead < nWanted && std::ferror(m_pStream) && m_nReadError == 0)
        m_nReadError = errno;
    m_nUnread = nRead < nWanted ? 0 : m_nUnread - static_cast<std::int64_t>(nRead);
}
