#include "textfile/DateStyleDetection.h"

#include "textfile/LabelSearch.h"

std::optional<DateStyle> DetectDateStyleInSample(std::string_view strSample, bool bTextEnds)
{
    std::optional<DateStyle> nFound;
    for (DateStyle nStyle = kStyleFullPadded; nStyle <= kStyleShort; ++nStyle) {
        const std::string strLabel = FormatDateLabel(1, 2, nStyle);
        const auto nAt = FindWholeLabel(strSample, strLabel, 0, bTextEnds);
        // A heading at the very first byte does not count.
        if (nAt && *nAt > 0 && *nAt + strLabel.size() <= kStyleSampleSize)
            nFound = nStyle;
    }
    return nFound;
}
