/*
 * Does rectangle arithmetic on four edges; CRect adds no data to RECT, so the two convert freely.
 */
#pragma once

#include "platform/Types.h"

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// A rectangle by its edges; right and bottom lie just outside it.
class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(LONG l, LONG t, LONG r, LONG b)
        : RECT { l, t, r, b }
    {
    }
    constexpr CRect(const RECT& rc)
        : RECT(rc)
    {
    } // NOLINT: converts like the value it is

    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
    // Crossed edges count as empty too: {0, 0, 10, 10} deflated by 6 has left 6 and right 4.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }

    // Each edge moves inward, so the width shrinks by twice dx; negative amounts grow the
    // rectangle.
    constexpr void DeflateRect(LONG dx, LONG dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    constexpr void OffsetRect(LONG dx, LONG dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    // The pointer is to this object itself, so a callee that fills a RECT changes this rectangle.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
