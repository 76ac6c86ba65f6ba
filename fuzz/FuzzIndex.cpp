// A start-up with an arbitrary index file beside an arbitrary text, the
// index newer than the text. The index may be any length, or a 1480-byte
// table whose stored size, entry count and offsets are made plausible so
// that the entry reader meets arbitrary offsets into the text, or the true
// table of the text with some offsets moved between its labels: an index
// that passes every check of the start-up and still does not fit the text.
// Whatever the index, every day shows exactly what a start without it
// shows.

#include "core/DayOffsetTable.h"
#include "entry/EntryText.h"
#include "fuzz/CCheckingHost.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzWorkspace.h"
#include "fuzz/ViewerExercise.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "textfile/IndexFile.h"
#include "textfile/LabelSearch.h"
#include "viewer/CDayViewer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The true table, some offsets moved to where no label of their day
    // begins, still rising.
    BetweenLabels,
};

// What a start without an index shows: its table, and each recorded day's
// caption and texts.
struct FreshStart {
    DayOffsetTable aTable {};
    std::vector<std::array<std::string, 3>> aShown;
};

std::optional<FreshStart> StartWithoutIndex(const FuzzDate& date, const std::string& strText)
{
    std::filesystem::remove(date.strIndexFile);
    WatchedViewer fresh(date.nTime);
    if (!fresh.StartUp(date.strTextFile, strText))
        return std::nullopt;
    FreshStart start;
    start.aTable = fresh.viewer.m_aDayOffsets;
    for (std::int32_t nDay = 1; nDay <= fresh.viewer.m_nEntryCount; ++nDay) {
        fresh.viewer.GoToListPosition(nDay - 1);
        start.aShown.push_back({ fresh.host.Caption(), fresh.viewer.m_strScripture, fresh.viewer.m_strComment });
    }
    return start;
}

// Moves each offset of the true table for which the raw table says so to a
// place between its neighbours where no label of its day begins, in any
// style: the entry reader must find each such table stale.
DayOffsetTable MoveBetweenLabels(
    const DayOffsetTable& aTrue, const DayOffsetTable& aRaw, const std::string& strText, std::int32_t nYear)
{
    DayOffsetTable aTable = aTrue;
    const std::int32_t nCount = aTrue[kEntryCountSlot];
    for (std::int32_t nDay = 1; nDay <= nCount; ++nDay) {
        const auto nSlot = static_cast<std::size_t>(nDay);
        const auto nRaw = static_cast<std::uint32_t>(aRaw[nSlot]);
        const std::int64_t nLow = nDay == 1 ? -1 : aTable[nSlot - 1];
        const std::int64_t nHigh = nDay == nCount ? aTrue[kTextSizeSlot] : aTrue[nSlot + 1];
        if ((nRaw & 3) != 0 || nHigh - nLow < 3)
            continue;
        const std::int64_t nAt = nLow + 1 + (nRaw >> 2) % static_cast<std::uint32_t>(nHigh - nLow - 1);
        if (!BeginsWithDayLabel(std::string_view(strText).substr(static_cast<std::size_t>(nAt)), nDay, nYear))
            aTable[nSlot] = static_cast<std::int32_t>(nAt);
    }
    return aTable;
}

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
    const auto nShape = static_cast<IndexShape>(input.ConsumeIntegralInRange(0, 4));
    const std::size_t nIndexSize
        = nShape == IndexShape::Raw ? input.ConsumeIntegralInRange<std::size_t>(0, 2 * kIndexFileSize) : kIndexFileSize;
    const std::size_t nActionBytes = input.ConsumeIntegralInRange<std::size_t>(0, kMostActionBytes);
    std::string strIndex = input.ConsumeBytesAsString(nIndexSize);
    const std::string strText
        = input.ConsumeBytesAsString(input.remaining_bytes() - std::min(nActionBytes, input.remaining_bytes()));

    WriteFile(date.strTextFile, strText);
    SetFileTime(date.strTextFile, std::time(nullptr) - kTextAge);
    std::optional<FreshStart> fresh;
    if (nShape == IndexShape::BetweenLabels) {
        fresh = StartWithoutIndex(date, strText);
        if (!fresh)
            return 0;
        strIndex.resize(kIndexFileSize, '\0');
        strIndex = EncodeIndexBytes(MoveBetweenLabels(fresh->aTable, DecodeIndexBytes(strIndex), strText, date.nYear));
    } else {
        strIndex = ShapeIndex(std::move(strIndex), nShape, static_cast<std::int32_t>(strText.size()), date.nDaysInYear);
    }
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
        FUZZ_CHECK(viewer.m_strComment == FailedStartComment(date, strText));
    }

    // Every day shows what the start without the index showed, and the
    // index left is the true one, whichever day found it stale. Windows cut
    // at the read limit are left out: there the two tables may read
    // different stretches.
    if (fresh && strText.size() + kEntryOverlap <= kEntryReadLimit) {
        FUZZ_CHECK(bStarted);
        for (std::size_t nDay = 1; nDay <= fresh->aShown.size(); ++nDay) {
            viewer.GoToListPosition(static_cast<int>(nDay) - 1);
            const std::array<std::string, 3> aShown { host.Caption(), viewer.m_strScripture, viewer.m_strComment };
            FUZZ_CHECK(aShown == fresh->aShown[nDay - 1]);
        }
        FUZZ_CHECK(viewer.m_aDayOffsets == fresh->aTable);
        FUZZ_CHECK(DecodeIndexBytes(ReadFile(date.strIndexFile)) == fresh->aTable);
    }

    ExerciseViewer(viewer, host, input);
    FUZZ_CHECK(ReadFile(date.strTextFile) == strText);
    return 0;
}
