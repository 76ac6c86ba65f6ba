#pragma once

#include <string>

#include "platform/CRect.h"
#include "platform/Types.h"

class CBrush;
class CFont;
class CGdiObject;
class CPen;

// A device context: the drawing state (font, brush, pen, colours, text
// alignment, current position) of one paint, and the drawing operations.
// The state belongs to the handle, so two CDC objects on one handle share it.
// Without a surface behind it (a paint begun where there is nothing to paint
// on) the operations change the state and draw nothing.
class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    HDC m_hDC = nullptr;

    // The CDC that lives with the handle, for code given only the handle.
    static CDC* FromHandle(HDC hDC);
    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }

    // Each returns what it replaced.
    CFont* SelectObject(CFont* pFont);
    CBrush* SelectObject(CBrush* pBrush);
    CPen* SelectObject(CPen* pPen);
    CGdiObject* SelectStockObject(int nIndex);
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int nBkMode);
    UINT SetTextAlign(UINT nFlags);
    POINT MoveTo(int x, int y);

    CFont* GetCurrentFont() const;
    CBrush* GetCurrentBrush() const;
    CPen* GetCurrentPen() const;
    COLORREF GetBkColor() const;
    COLORREF GetTextColor() const;
    int GetBkMode() const;
    UINT GetTextAlign() const;
    POINT GetCurrentPosition() const;
    int GetDeviceCaps(int nIndex) const;

    // Later drawing stays inside the rectangle as well.
    void IntersectClipRect(LPCRECT lpRect);

    // Fills with the brush (a CBrush; anything else fills nothing).
    void FillRect(LPCRECT lpRect, CGdiObject* pBrush);
    // nCount -1: up to the terminating zero. Returns the height of the text
    // (0 for an empty one).
    // DT_CALCRECT only measures: the rectangle's bottom (and, for a single
    // line, its right) is set to what the text needs.
    int DrawText(const char* lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const std::string& str, LPRECT lpRect, UINT nFormat);
    int DrawTextA(const char* lpszString, int nCount, LPRECT lpRect, UINT nFormat)
    {
        return DrawText(lpszString, nCount, lpRect, nFormat);
    }
    // With TA_UPDATECP the text stands at the current position, which moves to
    // its end; x and y are not used then.
    BOOL TextOut(int x, int y, const char* lpszString, int nCount);
    BOOL TextOut(int x, int y, const std::string& str);
    BOOL TextOutA(int x, int y, const char* lpszString, int nCount) { return TextOut(x, y, lpszString, nCount); }
    SIZE GetTextExtent(const char* lpszString, int nCount) const;
    BOOL DrawIcon(int x, int y, HICON hIcon);
};
