#include "platform/detail/TextLayoutCache.h"

#include "platform/Constants.h"
#include "platform/detail/TextCodec.h"

namespace platform::detail {

namespace {

// The flags that change where lines break; the others only place them.
constexpr UINT kLayoutFlags = DT_WORDBREAK;

} // namespace

const std::vector<TextLine>& TextLayoutCache::Lines(
    std::string_view text, UINT nFormat, int nMaxWidth, const QFont& font, const QFontMetrics& metrics)
{
    nFormat &= kLayoutFlags;
    if ((nFormat & DT_WORDBREAK) == 0)
        nMaxWidth = 0; // the width breaks nothing then
    for (const Entry& entry : m_entries) {
        if (entry.bUsed && entry.nFormat == nFormat && entry.nMaxWidth == nMaxWidth && entry.text == text
            && entry.font == font) {
            return entry.lines;
        }
    }
    Entry& entry = m_entries[m_nNext];
    m_nNext = (m_nNext + 1) % kEntries;
    entry.text.assign(text);
    entry.nFormat = nFormat;
    entry.nMaxWidth = nMaxWidth;
    entry.font = font;
    // The estimate asks for the same few letters again and again, in every
    // text of the font; each answer from the metrics costs a font engine lookup.
    if (!m_bCharFontSet || m_charFont != font) {
        m_charFont = font;
        m_bCharFontSet = true;
        m_charWidths.fill(-1);
    }
    const auto charWidth = [this, &metrics](QChar ch) {
        if (ch.unicode() >= m_charWidths.size())
            return metrics.horizontalAdvance(ch);
        int& width = m_charWidths[ch.unicode()];
        if (width < 0)
            width = metrics.horizontalAdvance(ch);
        return width;
    };
    entry.lines = LayoutText(
        ToQString(text), nFormat, nMaxWidth, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); },
        charWidth);
    entry.bUsed = true;
    return entry.lines;
}

} // namespace platform::detail
