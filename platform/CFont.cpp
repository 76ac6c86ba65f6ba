/*
 * Creates a font from a size in tenths of a point and a face name, and holds it until
 * DeleteObject.
 */
#include "platform/CFont.h"

#include "platform/detail/FontData.h"
#include "platform/detail/FontResolver.h"
#include "platform/detail/ScreenResolution.h"

namespace {
constexpr int kTenthsPerInch = 720;
}

CFont::CFont()
    : CGdiObject(Kind::Font)
{
}

CFont::~CFont() = default;

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName)
{
    if (m_pData)
        return FALSE;
    // Multiplied before dividing to keep precision: at 96 pixels per inch, size 100 gives 9600 /
    // 720 = 13.
    const int nPixels = platform::detail::ScreenLogPixelsY() * nPointSize / kTenthsPerInch;
    m_pData = std::make_unique<platform::detail::FontData>(platform::detail::FontData {
        platform::detail::MakeFont(lpszFaceName != nullptr ? lpszFaceName : "", nPixels) });
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    if (!m_pData)
        return FALSE;
    m_pData.reset();
    return TRUE;
}
