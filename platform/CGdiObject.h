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
    explicit CGdiObject(Kind kind)
        : m_kind(kind)
    {
    }
    void MarkStock() { m_bStock = true; }
    friend CGdiObject* GetStockObject(int nIndex);

private:
    Kind m_kind;
    bool m_bStock = false;
};

// A drawing object of one solid colour, or the null object that draws
// nothing: what brushes and pens are here.
class CSolidGdiObject : public CGdiObject {
public:
    BOOL DeleteObject() override;
    bool IsNull() const { return !m_bSolid; }
    COLORREF GetColor() const { return m_color; }

protected:
    using CGdiObject::CGdiObject;
    BOOL CreateSolid(COLORREF color);

private:
    friend CGdiObject* GetStockObject(int nIndex);
    bool m_bSolid = false;
    COLORREF m_color = 0;
};

class CBrush : public CSolidGdiObject {
public:
    CBrush()
        : CSolidGdiObject(Kind::Brush)
    {
    }
    explicit CBrush(COLORREF color)
        : CSolidGdiObject(Kind::Brush)
    {
        CreateSolid(color);
    }
    BOOL CreateSolidBrush(COLORREF color) { return CreateSolid(color); }
};

// A one-pixel pen.
class CPen : public CSolidGdiObject {
public:
    CPen()
        : CSolidGdiObject(Kind::Pen)
    {
    }
    BOOL CreatePen(COLORREF color) { return CreateSolid(color); }
};

// WHITE_BRUSH, NULL_PEN, SYSTEM_FONT, ...; null for a number that is none.
CGdiObject* GetStockObject(int nIndex);
