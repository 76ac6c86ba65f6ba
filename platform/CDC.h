#pragma once

#include <string>
#include <vector>

#include "platform/CRect.h"
#include "platform/Types.h"

class CFont;
class CGdiObject;

// A device context: the drawing state (font, brush, pen, background colour,
// text alignment, current position) of one paint, and the drawing
// operations. The state belongs to the handle, so two CDC objects on one
// handle share it. Without a surface behind it (a paint begun where there
// is nothing to paint on) the operations change the state and draw nothing.
class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    HDC m_hDC = nullptr;

    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }

    // Each returns what it replaced (null for a font that is not created).
    CFont* SelectObject(CFont* pFont);
    CGdiObject* SelectStockObject(int nIndex);
    COLORREF SetBkColor(COLORREF color);
    UINT SetTextAlign(UINT nFlags);

    // Later drawing stays inside the rectangle as well.
    void IntersectClipRect(LPCRECT lpRect);

    // Fills with the brush (a CBrush; anything else fills nothing).
    void FillRect(LPCRECT lpRect, CGdiObject* pBrush);
    // Breaks the text into lines (at CR, LF or CR LF, and with DT_WORDBREAK
    // at word gaps, or inside a word wider than the line), draws them from
    // the rectangle's top, one font height apart, clipped to the rectangle,
    // and returns their height (0 for an empty text). Each paragraph runs in
    // its own direction: a right-to-left one stands at the right edge, and
    // DT_CENTER centres every line. A break at the very end adds no line.
    // DT_CALCRECT only measures, and sets the rectangle's bottom to what the
    // text needs. pLineStarts, when given, receives where each line starts:
    // the characters before it, as the layer decodes the text (a character
    // of UTF-8 counts once, a line break once).
    int DrawText(const std::string& str, LPRECT lpRect, UINT nFormat, std::vector<int>* pLineStarts = nullptr);
    // With TA_UPDATECP the text stands at the current position, which moves
    // to its end; x and y are not used then.
    BOOL TextOut(int x, int y, const std::string& str);
    SIZE GetTextExtent(const std::string& str) const;
    // The selected font's line height and average character width.
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const;
    BOOL DrawIcon(int x, int y, HICON hIcon);
};
