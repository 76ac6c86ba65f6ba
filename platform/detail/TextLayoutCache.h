#pragma once

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"
#include "platform/detail/LaidOutParagraph.h"
#include "platform/detail/ShapedParagraph.h"
#include "platform/detail/TextLayout.h"

namespace platform::detail {

// The last few texts that DrawText laid out on one device context, with the
// lines they broke into and the layouts those lines are drawn from. A paint
// that first measures a text (DT_CALCRECT), measures it again narrower for
// a scroll bar, then draws it, lays it out once per width instead of once
// per call, and draws it without shaping it again.
class TextLayoutCache {
public:
    // The lines of text (its bytes as DrawText took them) in font, broken as
    // nFormat and nMaxWidth ask; laid out only when not already held. The
    // reference stays valid until the next call.
    const std::vector<TextLine>& Lines(
        std::string_view text, UINT nFormat, int nMaxWidth, const QFont& font, const QFontMetrics& metrics);

private:
    // A panel's paint lays its text out at two widths at the most (with and
    // without the scroll bar); twice that leaves room.
    static constexpr size_t kEntries = 4;

    struct Entry {
        std::string text;
        UINT nFormat = 0;
        int nMaxWidth = 0;
        QFont font;
        std::vector<TextLine> lines;
        // The layouts that the lines drawn from a shaping belong to.
        std::vector<std::unique_ptr<LaidOutParagraph>> aLaidOut;
        bool bUsed = false;
    };

    std::array<Entry, kEntries> m_entries;
    size_t m_nNext = 0; // the entry that a new layout replaces: the oldest

    // The paragraphs (or their rests) of the last text broken word by word,
    // each shaped once in its font (null where it cannot be): broken at
    // another width, the text is not shaped again.
    std::string m_shapedText;
    QFont m_shapedFont;
    std::vector<std::unique_ptr<ShapedParagraph>> m_aShaped;
};

} // namespace platform::detail
