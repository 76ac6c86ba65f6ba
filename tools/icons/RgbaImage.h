#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An image of 8-bit red, green, blue and alpha samples, not premultiplied,
// rows from top to bottom.
struct RgbaImage {
    static constexpr int kChannels = 4;

    int width { 0 };
    int height { 0 };
    std::vector<std::uint8_t> samples;

    RgbaImage() = default;
    RgbaImage(int nWidth, int nHeight)
        : width(nWidth)
        , height(nHeight)
        , samples(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight) * kChannels, 0)
    {
    }

    std::uint8_t* Pixel(int x, int y) { return samples.data() + Offset(x, y); }
    std::uint8_t const* Pixel(int x, int y) const { return samples.data() + Offset(x, y); }

private:
    std::size_t Offset(int x, int y) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))
            * kChannels;
    }
};
