#pragma once

// The integer and handle types of the window layer. Dialog code is written
// against these names; underneath they are plain C++ types and pointers to
// the layer's own objects.

#include <cstdint>

class QWidget;

namespace platform::detail {
class DeviceContext;
struct IconImage;
class MessageReceiver;
} // namespace platform::detail

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;

// A window is its widget; a device context and an icon are layer objects.
using HWND = QWidget*;
using HDC = platform::detail::DeviceContext*;
using HICON = const platform::detail::IconImage*;
using HCURSOR = HICON;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(std::uintptr_t v)
{
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v)
{
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

// What a font's lines and characters measure, in pixels.
struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAveCharWidth = 0;
};
