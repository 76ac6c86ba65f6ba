#include "tools/icons/ImageScale.h"

#include <algorithm>
#include <cstdint>

namespace {

// Along one axis, source pixel s spans [s * target, (s + 1) * target) and
// target pixel t spans [t * source, (t + 1) * source) in units of
// 1 / (source * target) of the whole side; the overlap is the weight.
std::int64_t Overlap(int s, int t, int source, int target)
{
    std::int64_t const lo = std::max<std::int64_t>(std::int64_t { s } * target, std::int64_t { t } * source);
    std::int64_t const hi = std::min<std::int64_t>(std::int64_t { s + 1 } * target, std::int64_t { t + 1 } * source);
    return std::max<std::int64_t>(0, hi - lo);
}

std::uint8_t RoundedQuotient(std::uint64_t numerator, std::uint64_t denominator)
{
    return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (numerator + denominator / 2) / denominator));
}

}

RgbaImage ScaleImage(RgbaImage const& source, int width, int height)
{
    RgbaImage target(width, height);
    if (source.width < 1 || source.height < 1 || width < 1 || height < 1)
        return target;

    std::uint64_t const area = static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);
    for (int ty = 0; ty < height; ++ty) {
        // The source rows that target row ty covers, widened by one to be safe
        // against rounding; Overlap gives zero outside.
        int const y0 = static_cast<int>(std::int64_t { ty } * source.height / height);
        int const y1 = std::min(source.height - 1, static_cast<int>(std::int64_t { ty + 1 } * source.height / height));
        for (int tx = 0; tx < width; ++tx) {
            int const x0 = static_cast<int>(std::int64_t { tx } * source.width / width);
            int const x1 = std::min(source.width - 1, static_cast<int>(std::int64_t { tx + 1 } * source.width / width));
            std::uint64_t alpha = 0;
            std::uint64_t colour[3] {};
            for (int sy = y0; sy <= y1; ++sy) {
                std::int64_t const wy = Overlap(sy, ty, source.height, height);
                if (wy == 0)
                    continue;
                for (int sx = x0; sx <= x1; ++sx) {
                    std::int64_t const wx = Overlap(sx, tx, source.width, width);
                    if (wx == 0)
                        continue;
                    std::uint8_t const* const pixel = source.Pixel(sx, sy);
                    std::uint64_t const weightedAlpha = static_cast<std::uint64_t>(wx * wy) * pixel[3];
                    alpha += weightedAlpha;
                    for (int c = 0; c < 3; ++c)
                        colour[c] += weightedAlpha * pixel[c];
                }
            }
            std::uint8_t* const out = target.Pixel(tx, ty);
            // Each target pixel covers source.width * source.height units.
            out[3] = RoundedQuotient(alpha, area);
            for (int c = 0; c < 3; ++c)
                out[c] = alpha == 0 ? 0 : RoundedQuotient(colour[c], alpha);
        }
    }
    return target;
}
