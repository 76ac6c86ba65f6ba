#include "textfile/DateStyleDetection.h"

#include "textfile/DataFile.h"
#include "textfile/LabelSearch.h"
#include "textfile/TextWindow.h"

#include <array>
#include <cstdio>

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

std::optional<DateStyle> DetectTextDateStyle(const std::string& strPath)
{
    const DataFilePtr pFile = OpenDataFile(strPath);
    if (!pFile)
        return std::nullopt;
    // One byte past the sample tells a label ending at its limit from the
    // start of a longer day number.
    std::array<char, kTextWindowSize + 1> aSample {};
    const std::size_t nRead = std::fread(aSample.data(), 1, aSample.size(), pFile.get());
    const bool bTextEnds = nRead < aSample.size();
    return DetectDateStyleInSample(std::string_view(aSample.data(), nRead), bTextEnds);
}
