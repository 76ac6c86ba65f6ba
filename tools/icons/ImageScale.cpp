#include "tools/icons/ImageScale.h"

#include <algorithm>
#include <cstdint>

namespace {

// Red, green and blue, then alpha.
constexpr int kChannels = 4;
constexpr int kColourChannels = 3;
constexpr int kAlpha = 3;

// Along one axis, source pixel s spans [s * target, (s + 1) * target) and
// target pixel t spans [t * source, (t + 1) * source) in units of
// 1 / (source * target) of the whole side; the overlap is the weight.
std::int64_t Overlap(int nSource, int nTarget, int nSourceSide, int nTargetSide)
{
    const std::int64_t nLow
        = std::max<std::int64_t>(std::int64_t { nSource } * nTargetSide, std::int64_t { nTarget } * nSourceSide);
    const std::int64_t nHigh = std::min<std::int64_t>(
        std::int64_t { nSource + 1 } * nTargetSide, std::int64_t { nTarget + 1 } * nSourceSide);
    return std::max<std::int64_t>(0, nHigh - nLow);
}

std::uint8_t RoundedQuotient(std::uint64_t nNumerator, std::uint64_t nDenominator)
{
    return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (nNumerator + nDenominator / 2) / nDenominator));
}

// The source pixels that target pixel t covers along one axis, widened by one
// to be safe against rounding; Overlap gives zero outside.
int FirstCovered(int nTarget, int nSourceSide, int nTargetSide)
{
    return static_cast<int>(std::int64_t { nTarget } * nSourceSide / nTargetSide);
}

int LastCovered(int nTarget, int nSourceSide, int nTargetSide)
{
    return std::min(nSourceSide - 1, static_cast<int>(std::int64_t { nTarget + 1 } * nSourceSide / nTargetSide));
}

}

QImage ScaleImage(const QImage& source, int nWidth, int nHeight)
{
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    QImage target(nWidth, nHeight, QImage::Format_RGBA8888);
    target.fill(Qt::transparent);
    if (rgba.isNull() || target.isNull())
        return target;

    const int nSourceWidth = rgba.width();
    const int nSourceHeight = rgba.height();
    // Each target pixel covers the whole source area in these units.
    const std::uint64_t nArea = static_cast<std::uint64_t>(nSourceWidth) * static_cast<std::uint64_t>(nSourceHeight);
    for (int ty = 0; ty < nHeight; ++ty) {
        std::uint8_t* const pTargetRow = target.scanLine(ty);
        const int nFirstRow = FirstCovered(ty, nSourceHeight, nHeight);
        const int nLastRow = LastCovered(ty, nSourceHeight, nHeight);
        for (int tx = 0; tx < nWidth; ++tx) {
            const int nFirstColumn = FirstCovered(tx, nSourceWidth, nWidth);
            const int nLastColumn = LastCovered(tx, nSourceWidth, nWidth);
            std::uint64_t nAlpha = 0;
            std::uint64_t aColour[kColourChannels] {};
            for (int sy = nFirstRow; sy <= nLastRow; ++sy) {
                const std::int64_t nWeightY = Overlap(sy, ty, nSourceHeight, nHeight);
                if (nWeightY == 0)
                    continue;
                const std::uint8_t* const pSourceRow = rgba.constScanLine(sy);
                for (int sx = nFirstColumn; sx <= nLastColumn; ++sx) {
                    const std::int64_t nWeightX = Overlap(sx, tx, nSourceWidth, nWidth);
                    if (nWeightX == 0)
                        continue;
                    const std::uint8_t* const pPixel = pSourceRow + sx * kChannels;
                    const std::uint64_t nWeightedAlpha
                        = static_cast<std::uint64_t>(nWeightX * nWeightY) * pPixel[kAlpha];
                    nAlpha += nWeightedAlpha;
                    for (int c = 0; c < kColourChannels; ++c)
                        aColour[c] += nWeightedAlpha * pPixel[c];
                }
            }
            std::uint8_t* const pOut = pTargetRow + tx * kChannels;
            pOut[kAlpha] = RoundedQuotient(nAlpha, nArea);
            for (int c = 0; c < kColourChannels; ++c)
                pOut[c] = nAlpha == 0 ? 0 : RoundedQuotient(aColour[c], nAlpha);
        }
    }
    return target;
}
