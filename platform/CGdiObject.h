#pragma once

#include "platform/Types.h"

// A drawing object that a device context can select: a font, a brush or a
// pen.
class CGdiObject {
public:
    enum class Kind { Font, Brush, Pen };

    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    Kind GetKind() const { return m_kind; }

protected:
    explicit CGdiObject(Kind kind)
        : m_kind(kind)
    {
    }

private:
    Kind m_kind;
};

// A brush of one solid colour.
class CBrush : public CGdiObject {
public:
    explicit CBrush(COLORREF color)
        : CGdiObject(Kind::Brush)
        , m_color(color)
    {
    }
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
};

// The layer draws no lines: a pen is only ever selected, never drawn with.
class CPen : public CGdiObject {
public:
    CPen()
        : CGdiObject(Kind::Pen)
    {
    }
};

// WHITE_BRUSH or NULL_PEN, owned by the layer; null for any other number.
CGdiObject* GetStockObject(int nIndex);
