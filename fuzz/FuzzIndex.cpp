// A start-up with an arbitrary index file beside an arbitrary text, the
// index newer than the text. The index may be any length, or a 1480-byte
// table whose stored size, entry count and offsets are made plausible so
// that the entry reader meets arbitrary offsets into the text.

#include "core/CoreStrings.h"
#include "core/DayOffsetTable.h"
#include "fuzz/CCheckingHost.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzWorkspace.h"
#include "fuzz/ViewerExercise.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "textfile/IndexFile.h"
#include "viewer/CDayViewer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

constexpr std::size_t kMostActionBytes = 64;
constexpr int kTextAge = 3600;

enum class IndexShape {
    // Whatever bytes, of whatever length.
    Raw,
    // 1480 bytes with the true text size.
    TrueSize,
    // And an entry count within the year.
    TrueSizeAndCount,
    // And offsets that rise within the text.
    Plausible,
};

std::string ShapeIndex(std::string strIndex, IndexShape nShape, std::int32_t nTextSize, std::int32_t nDaysInYear)
{
    if (nShape == IndexShape::Raw)
        return strIndex;
    strIndex.resize(kIndexFileSize, '\0');
    DayOffsetTable aTable = DecodeIndexBytes(strIndex);
    aTable[kTextSizeSlot] = nTextSize;
    if (nShape != IndexShape::TrueSize) {
        const auto nRawCount = static_cast<std::uint32_t>(aTable[kEntryCountSlot]);
        aTable[kEntryCountSlot] = static_cast<std::int32_t>(1 + nRawCount % static_cast<std::uint32_t>(nDaysInYear));
    }
    if (nShape == IndexShape::Plausible) {
        const std::int32_t nCount = aTable[kEntryCountSlot];
        const std::uint32_t nStep = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(nTextSize / nCount));
        std::int64_t nOffset = -1;
        for (std::int32_t nDay = 1; nDay <= nCount; ++nDay) {
            nOffset += 1 + static_cast<std::uint32_t>(aTable[static_cast<std::size_t>(nDay)]) % nStep;
            aTable[static_cast<std::size_t>(nDay)] = static_cast<std::int32_t>(nOffset);
        }
    }
    return EncodeIndexBytes(aTable);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    FuzzedDataProvider input(pData, nSize);
    const FuzzDate date = ConsumeFuzzDate(input);
    const auto nShape = static_cast<IndexShape>(input.ConsumeIntegralInRange(0, 3));
    const std::size_t nIndexSize
        = nShape == IndexShape::Raw ? input.ConsumeIntegralInRange<std::size_t>(0, 2 * kIndexFileSize) : kIndexFileSize;
    const std::size_t nActionBytes = input.ConsumeIntegralInRange<std::size_t>(0, kMostActionBytes);
    std::string strIndex = input.ConsumeBytesAsString(nIndexSize);
    const std::string strText
        = input.ConsumeBytesAsString(input.remaining_bytes() - std::min(nActionBytes, input.remaining_bytes()));
    strIndex = ShapeIndex(std::move(strIndex), nShape, static_cast<std::int32_t>(strText.size()), date.nDaysInYear);

    WriteFile(date.strTextFile, strText);
    SetFileTime(date.strTextFile, std::time(nullptr) - kTextAge);
    // Written after the text was aged, so it is the newer of the two.
    std::filesystem::remove(date.strIndexFile);
    WriteFile(date.strIndexFile, strIndex);

    WatchedViewer watched(date.nTime);
    const bool bStarted = watched.StartUp(date.strTextFile, strText);
    CDayViewer& viewer = watched.viewer;
    CCheckingHost& host = watched.host;
    if (bStarted) {
        // Either the index was taken as it stands, or the scan replaced it
        // with what it found: the file on disk always holds the table used.
        const std::string strOnDisk = ReadFile(date.strIndexFile);
        FUZZ_CHECK(strOnDisk.size() >= kIndexFileSize);
        FUZZ_CHECK(DecodeIndexBytes(strOnDisk) == viewer.m_aDayOffsets);
        FUZZ_CHECK(viewer.m_nEntryCount >= 1);
        FUZZ_CHECK(viewer.m_nFileSize == static_cast<std::int32_t>(strText.size()));
    } else {
        FUZZ_CHECK(viewer.m_strComment == LoadErrorText());
    }

    ExerciseViewer(viewer, host, input);
    FUZZ_CHECK(ReadFile(date.strTextFile) == strText);
    return 0;
}
