#include "platform/CFont.h"

#include <cstdlib>
#include <cstring>

#include "platform/CDC.h"
#include "platform/Constants.h"
#include "platform/FontResolver.h"
#include "platform/SystemMetrics.h"

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC)
{
    LOGFONT logFont;
    const int dpi = pDC != nullptr ? pDC->GetDeviceCaps(LOGPIXELSY) : platform::ScreenLogPixelsY();
    logFont.lfHeight = platform::PointFontHeight(nPointSize, dpi);
    logFont.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName != nullptr) {
        std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* pLogFont)
{
    if (pLogFont == nullptr || IsStock() || m_bCreated)
        return FALSE;
    m_logFont = *pLogFont;
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    // Both signs mean about the same pixel size here; a cell height includes
    // the internal leading, which the layer does not model.
    const int pixels = std::abs(static_cast<int>(m_logFont.lfHeight));
    m_font = platform::MakeFont(m_logFont.lfFaceName, pixels, m_logFont.lfWeight >= FW_BOLD, m_logFont.lfItalic != 0);
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    if (IsStock() || !m_bCreated)
        return FALSE;
    m_bCreated = false;
    m_font = QFont();
    return TRUE;
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (pLogFont == nullptr || !m_bCreated)
        return FALSE;
    *pLogFont = m_logFont;
    return TRUE;
}
