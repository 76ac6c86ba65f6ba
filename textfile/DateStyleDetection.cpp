#include "textfile/DateStyleDetection.h"

#include "textfile/DataFile.h"
#include "textfile/LabelSearch.h"

#include <array>

std::optional<DateStyle> DetectDateStyleInSample(std::string_view strSample, bool bTextEnds)
{
    std::optional<DateStyle> nFound;
    for (DateStyle nStyle = kStyleFullPadded; nStyle <= kStyleShort; ++nStyle) {
        const std::string strLabel = FormatDateLabel(1, 2, nStyle);
        const auto nAt = FindWholeLabel(strSample, strLabel, 0, bTextEnds);
        // A heading at the very first byte does not count.
        if (nAt && *nAt > 0 && *nAt + strLabel.size() <= kTextWindowSize)
            nFound = nStyle;
    }
    return nFound;
}

DetectedStyle DetectTextDateStyle(const std::string& strPath)
{
    DetectedStyle detected;
    const DataFilePtr pFile = OpenDataFile(strPath);
    if (!pFile)
        return detected;
    // One byte past the sample tells a label ending at its limit from the
    // start of a longer day number.
    TextWindow window(pFile.get(), kTextWindowSize + 1);
    const auto nInSample = DetectDateStyleInSample(window.Held(), window.TextEnds());

    std::array<std::string, kStyleShort + 1> aLabels;
    for (DateStyle nStyle = kStyleFullPadded; nStyle <= kStyleShort; ++nStyle)
        aLabels[static_cast<std::size_t>(nStyle)] = FormatDateLabel(1, 2, nStyle);
    auto heading = window.Find(aLabels, LabelPlace::LineStart);
    // As by the first rule, a heading at the very first byte does not count.
    if (heading && heading->nOffset == 0)
        heading = window.Find(aLabels, LabelPlace::LineStart);

    detected.nReadError = window.ReadError();
    if (detected.nReadError != 0)
        return detected;
    if (heading) {
        detected.nStyle = static_cast<DateStyle>(heading->nLabel);
        detected.place = LabelPlace::LineStart;
    } else {
        detected.nStyle = nInSample;
    }
    return detected;
}
