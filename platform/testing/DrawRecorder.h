#pragma once

#include <QString>
#include <vector>

#include "platform/CRect.h"
#include "platform/Types.h"
#include "platform/detail/DrawObserver.h"

namespace platform {

// What a device context drew, for tests that check painting without
// looking at pixels. Positions are in the context's own coordinates (a
// window's client area).
struct DrawRecord {
    enum class Kind { FillRect, Text, Icon };
    Kind kind = Kind::Text;
    int nWindowID = 0;    // the control id of the window painted, 0 for none
    CRect rect;           // filled area, text line's extent, icon's area
    QString text;         // a text line as drawn
    COLORREF color = 0;   // fill colour, or text colour
    COLORREF bkColor = 0; // text: the background colour it is drawn over
    QString fontFamily;
    int nFontPixelSize = 0;
    bool bBold = false;
    bool bItalic = false;
};

// While one lives, every device context made meanwhile appends what it
// draws to it.
class CDrawRecorder final : public detail::DrawObserver {
public:
    CDrawRecorder();
    ~CDrawRecorder();
    CDrawRecorder(const CDrawRecorder&) = delete;
    CDrawRecorder& operator=(const CDrawRecorder&) = delete;

    const std::vector<DrawRecord>& Records() const { return m_records; }
    std::vector<DrawRecord> RecordsOf(DrawRecord::Kind kind) const;

    void OnFill(const detail::DeviceContext& dc, const CRect& area, COLORREF color) override;
    void OnText(const detail::DeviceContext& dc, const CRect& extent, const QString& text) override;
    void OnIcon(const detail::DeviceContext& dc, const CRect& area) override;

private:
    detail::DrawObserver* m_pPrevious;
    std::vector<DrawRecord> m_records;
};

} // namespace platform
