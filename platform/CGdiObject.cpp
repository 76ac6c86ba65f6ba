#include "platform/CGdiObject.h"

#include <array>

#include "platform/CFont.h"
#include "platform/Constants.h"

BOOL CSolidGdiObject::CreateSolid(COLORREF color)
{
    if (IsStock())
        return FALSE;
    m_bSolid = true;
    m_color = color;
    return TRUE;
}

BOOL CSolidGdiObject::DeleteObject()
{
    if (IsStock())
        return FALSE;
    m_bSolid = false;
    return TRUE;
}

namespace {

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

// Stock objects are built on first use: fonts need the running application.
struct StockObjects {
    CBrush white, ltgray, gray, dkgray, black, nullBrush;
    CPen whitePen, blackPen, nullPen;
    CFont systemFont, guiFont;
    std::array<CGdiObject*, kStockCount> byIndex {};
};

} // namespace

CGdiObject* GetStockObject(int nIndex)
{
    static StockObjects* stock = [] {
        auto* s = new StockObjects; // lives for the process, like the system's own
        auto solid = [](CSolidGdiObject& object, COLORREF color) {
            object.m_bSolid = true;
            object.m_color = color;
        };
        solid(s->white, RGB(255, 255, 255));
        solid(s->ltgray, RGB(192, 192, 192));
        solid(s->gray, RGB(128, 128, 128));
        solid(s->dkgray, RGB(64, 64, 64));
        solid(s->black, RGB(0, 0, 0));
        solid(s->whitePen, RGB(255, 255, 255));
        solid(s->blackPen, RGB(0, 0, 0));
        s->systemFont.CreatePointFont(80, "MS Sans Serif");
        s->guiFont.CreatePointFont(80, "MS Sans Serif");
        s->byIndex[WHITE_BRUSH] = &s->white;
        s->byIndex[LTGRAY_BRUSH] = &s->ltgray;
        s->byIndex[GRAY_BRUSH] = &s->gray;
        s->byIndex[DKGRAY_BRUSH] = &s->dkgray;
        s->byIndex[BLACK_BRUSH] = &s->black;
        s->byIndex[NULL_BRUSH] = &s->nullBrush;
        s->byIndex[WHITE_PEN] = &s->whitePen;
        s->byIndex[BLACK_PEN] = &s->blackPen;
        s->byIndex[NULL_PEN] = &s->nullPen;
        s->byIndex[SYSTEM_FONT] = &s->systemFont;
        s->byIndex[DEFAULT_GUI_FONT] = &s->guiFont;
        for (CGdiObject* object : s->byIndex) {
            if (object != nullptr)
                object->MarkStock();
        }
        return s;
    }();
    if (nIndex < 0 || nIndex >= kStockCount)
        return nullptr;
    return stock->byIndex[static_cast<size_t>(nIndex)];
}
