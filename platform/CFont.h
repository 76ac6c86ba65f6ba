#pragma once

#include <QFont>

#include "platform/CGdiObject.h"
#include "platform/Types.h"

class CDC;

inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight = 0; // negative: character height in pixels; positive: cell height
    LONG lfWeight = 0; // 0: no preference; FW_BOLD and above: bold
    BYTE lfItalic = 0;
    BYTE lfCharSet = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

class CFont : public CGdiObject {
public:
    CFont()
        : CGdiObject(Kind::Font)
    {
    }
    ~CFont() override = default;

    // Asks for height -(LOGPIXELSY x tenths / 720) pixels, integer division,
    // from the screen's resolution (or pDC's, when given).
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
    BOOL CreateFontIndirect(const LOGFONT* pLogFont);
    BOOL DeleteObject() override;

    BOOL GetLogFont(LOGFONT* pLogFont) const;
    bool IsCreated() const { return m_bCreated; }

    // The Qt font this stands for.
    const QFont& GetQFont() const { return m_font; }

private:
    bool m_bCreated = false;
    LOGFONT m_logFont;
    QFont m_font;
};

namespace platform {
// The character height CreatePointFont asks for, in pixels (negative).
constexpr LONG PointFontHeight(int nTenthsOfPoint, int nLogPixelsY)
{
    return -static_cast<LONG>(nLogPixelsY * nTenthsOfPoint / 720);
}
} // namespace platform
