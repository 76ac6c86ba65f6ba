#pragma once

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

namespace platform::detail {

// a * b / c, rounded half away from zero.
inline int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The size of one dialog unit's base, in pixels: the average width of the
// letters A to Z and a to z in the dialog's font, and the font's height. A
// dialog unit is a quarter of the one and an eighth of the other.
struct DialogBaseUnits {
    int nCharWidth = 0;
    int nCharHeight = 0;
};

inline DialogBaseUnits MeasureDialogBaseUnits(const QFont& font)
{
    constexpr int kLettersInAverage = 52;
    const QFontMetrics metrics(font);
    int total = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        total += metrics.horizontalAdvance(QChar(c)) + metrics.horizontalAdvance(QChar(c - 'A' + 'a'));
    }
    return DialogBaseUnits { (total + kLettersInAverage / 2) / kLettersInAverage, metrics.height() };
}

// Maps edges rather than sizes, so that controls that touch in dialog units
// touch in pixels too.
inline QRect MapDialogUnits(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    constexpr int kHorizontalUnitsPerChar = 4;
    constexpr int kVerticalUnitsPerChar = 8;
    const int left = MulDiv(x, units.nCharWidth, kHorizontalUnitsPerChar);
    const int top = MulDiv(y, units.nCharHeight, kVerticalUnitsPerChar);
    const int right = MulDiv(x + cx, units.nCharWidth, kHorizontalUnitsPerChar);
    const int bottom = MulDiv(y + cy, units.nCharHeight, kVerticalUnitsPerChar);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace platform::detail
