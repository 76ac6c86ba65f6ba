#include "platform/CGdiObject.h"

#include <cstring>

#include "platform/CFont.h"
#include "platform/Constants.h"

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  if (IsStock()) return FALSE;
  m_bSolid = true;
  m_color = color;
  return TRUE;
}

BOOL CBrush::DeleteObject() {
  if (IsStock()) return FALSE;
  m_bSolid = false;
  return TRUE;
}

BOOL CPen::CreatePen(COLORREF color) {
  if (IsStock()) return FALSE;
  m_bSolid = true;
  m_color = color;
  return TRUE;
}

BOOL CPen::DeleteObject() {
  if (IsStock()) return FALSE;
  m_bSolid = false;
  return TRUE;
}

namespace {

// Stock objects are built on first use: fonts need the running application.
struct StockObjects {
  CBrush white, ltgray, gray, dkgray, black, nullBrush;
  CPen whitePen, blackPen, nullPen;
  CFont systemFont, guiFont;
};

}  // namespace

CGdiObject* GetStockObject(int nIndex) {
  static StockObjects* stock = [] {
    auto* s = new StockObjects;  // lives for the process, like the system's own
    auto solid = [](CBrush& brush, COLORREF color) {
      brush.m_bSolid = true;
      brush.m_color = color;
      brush.MarkStock();
    };
    solid(s->white, RGB(255, 255, 255));
    solid(s->ltgray, RGB(192, 192, 192));
    solid(s->gray, RGB(128, 128, 128));
    solid(s->dkgray, RGB(64, 64, 64));
    solid(s->black, RGB(0, 0, 0));
    s->nullBrush.MarkStock();
    s->whitePen.m_bSolid = true;
    s->whitePen.m_color = RGB(255, 255, 255);
    s->whitePen.MarkStock();
    s->blackPen.m_bSolid = true;
    s->blackPen.MarkStock();
    s->nullPen.MarkStock();
    s->systemFont.CreatePointFont(80, "MS Sans Serif");
    s->systemFont.MarkStock();
    s->guiFont.CreatePointFont(80, "MS Sans Serif");
    s->guiFont.MarkStock();
    return s;
  }();
  switch (nIndex) {
    case WHITE_BRUSH:
      return &stock->white;
    case LTGRAY_BRUSH:
      return &stock->ltgray;
    case GRAY_BRUSH:
      return &stock->gray;
    case DKGRAY_BRUSH:
      return &stock->dkgray;
    case BLACK_BRUSH:
      return &stock->black;
    case NULL_BRUSH:
      return &stock->nullBrush;
    case WHITE_PEN:
      return &stock->whitePen;
    case BLACK_PEN:
      return &stock->blackPen;
    case NULL_PEN:
      return &stock->nullPen;
    case SYSTEM_FONT:
      return &stock->systemFont;
    case DEFAULT_GUI_FONT:
      return &stock->guiFont;
    default:
      return nullptr;
  }
}
