#pragma once

#include "platform/Types.h"

// A drawing object that a device context can select: a font, a brush or a
// pen. Stock objects are owned by the layer and never deleted.
class CGdiObject {
 public:
  enum class Kind { Font, Brush, Pen };

  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject() = default;

  Kind GetKind() const { return m_kind; }
  bool IsStock() const { return m_bStock; }
  // Drops what the object was created with; stock objects stay as they are.
  virtual BOOL DeleteObject() = 0;

 protected:
  explicit CGdiObject(Kind kind) : m_kind(kind) {}
  void MarkStock() { m_bStock = true; }

 private:
  Kind m_kind;
  bool m_bStock = false;
};

// A solid brush, or the null brush that fills nothing.
class CBrush : public CGdiObject {
 public:
  CBrush() : CGdiObject(Kind::Brush) {}
  explicit CBrush(COLORREF color) : CGdiObject(Kind::Brush) { CreateSolidBrush(color); }

  BOOL CreateSolidBrush(COLORREF color);
  BOOL DeleteObject() override;

  bool IsNull() const { return !m_bSolid; }
  COLORREF GetColor() const { return m_color; }

 private:
  friend CGdiObject* GetStockObject(int nIndex);
  bool m_bSolid = false;
  COLORREF m_color = 0;
};

// A solid one-pixel pen, or the null pen that draws nothing.
class CPen : public CGdiObject {
 public:
  CPen() : CGdiObject(Kind::Pen) {}

  BOOL CreatePen(COLORREF color);
  BOOL DeleteObject() override;

  bool IsNull() const { return !m_bSolid; }
  COLORREF GetColor() const { return m_color; }

 private:
  friend CGdiObject* GetStockObject(int nIndex);
  bool m_bSolid = false;
  COLORREF m_color = 0;
};

// WHITE_BRUSH, NULL_PEN, SYSTEM_FONT, ...; null for a number that is none.
CGdiObject* GetStockObject(int nIndex);
