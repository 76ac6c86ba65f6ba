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
    const QString qtext = ToQString(text);
    if (m_aShaped.empty() || m_shapedText != text || m_shapedFont != font) {
        m_shapedText.assign(text);
        m_shapedFont = font;
        m_aShaped.clear();
    }
    // Each paragraph's stretches measured from its one shaping where it has
    // one, else each on its own.
    const auto byParagraph = [this, &font, &metrics](const QString& paragraph, int nParagraph) -> StretchMeasure {
        const auto nAt = static_cast<size_t>(nParagraph);
        if (nAt >= m_aShaped.size())
            m_aShaped.resize(nAt + 1);
        if (!m_aShaped[nAt] || m_aShaped[nAt]->Text() != paragraph) {
            m_aShaped[nAt].reset();
            if (ShapedParagraph::CanShape(paragraph))
                m_aShaped[nAt] = std::make_unique<ShapedParagraph>(paragraph, font);
        }
        const ShapedParagraph* shaped = m_aShaped[nAt].get();
        return [shaped, &paragraph, &metrics](qsizetype from, qsizetype to) {
            if (shaped != nullptr) {
                if (const auto width = shaped->StretchWidth(from, to))
                    return qRound(*width);
            }
            return metrics.horizontalAdvance(paragraph.mid(from, to - from));
        };
    };
    // Each paragraph's lines drawn from Qt's layout of it as far as they
    // are DrawText's.
    entry.aLaidOut.clear();
    const auto laidOut = [&entry, &font, nMaxWidth](const QString& paragraph, std::vector<TextLine>& lines) {
        if (!LaidOutParagraph::CanLayOut(paragraph))
            return qsizetype { 0 };
        entry.aLaidOut.push_back(std::make_unique<LaidOutParagraph>(paragraph, font, nMaxWidth, lines));
        return entry.aLaidOut.back()->RestStart();
    };
    entry.lines = LayoutText(qtext, nFormat, nMaxWidth, byParagraph, laidOut);
    entry.bUsed = true;
    return entry.lines;
}

} // namespace platform::detail
