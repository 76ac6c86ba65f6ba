#include "platform/detail/DeviceContext.h"

#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/detail/FontData.h"

namespace platform::detail {
namespace {

constexpr int kSystemFontTenths = 80;

// Made on first use: a font needs the running application.
CFont* SystemFont()
{
    static CFont* font = [] {
        auto* created = new CFont; // lives for the process, like the system's own
        created->CreatePointFont(kSystemFontTenths, "MS Sans Serif");
        return created;
    }();
    return font;
}

} // namespace

DeviceContext::DeviceContext(QPainter* pPainter, const QRect& rcClient)
    : m_pPainter(pPainter)
    , m_rcClip(rcClient)
    , m_pFont(SystemFont())
    , m_pBrush(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)))
{
    if (m_pPainter != nullptr)
        m_pPainter->setClipRect(m_rcClip);
}

const QFont& DeviceContext::CurrentQFont() const
{
    return m_pFont->GetData()->font;
}

} // namespace platform::detail
