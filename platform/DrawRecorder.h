#pragma once

#include <QString>
#include <vector>

#include "platform/CRect.h"
#include "platform/Types.h"

namespace platform {

// What a device context drew, for tests that check painting without
// looking at pixels. Positions are in the context's own coordinates (a
// window's client area).
struct DrawRecord {
    enum class Kind { FillRect, Text, Icon };
    Kind kind = Kind::Text;
    int nWindowID = 0; // the control id of the window painted, 0 for none
    CRect rect;        // filled area, text line's extent, icon's area
    QString text;      // a text line as drawn, prefixes resolved
    std::vector<int> underlined;
    COLORREF color = 0;   // fill colour, or text colour
    COLORREF bkColor = 0; // text: the background colour
    bool bOpaque = false; // text: drawn over its background colour
    QString fontFamily;
    int nFontPixelSize = 0;
    bool bBold = false;
    bool bItalic = false;
};

// While one lives, every device context appends what it draws to it.
class CDrawRecorder {
public:
    CDrawRecorder();
    ~CDrawRecorder();
    CDrawRecorder(const CDrawRecorder&) = delete;
    CDrawRecorder& operator=(const CDrawRecorder&) = delete;

    const std::vector<DrawRecord>& Records() const { return m_records; }
    std::vector<DrawRecord> RecordsOf(DrawRecord::Kind kind) const;
    void Clear() { m_records.clear(); }

    static CDrawRecorder* Active();
    void Add(DrawRecord record) { m_records.push_back(std::move(record)); }

private:
    CDrawRecorder* m_pPrevious;
    std::vector<DrawRecord> m_records;
};

} // namespace platform
