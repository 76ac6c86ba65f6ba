// Date-style detection and the scan over arbitrary text bytes, run as a
// whole start-up without an index; then a second start-up that takes the
// index the first one wrote must show exactly the same days.

#include "core/DayOffsetTable.h"
#include "fuzz/CCheckingHost.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzWorkspace.h"
#include "fuzz/ViewerExercise.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "viewer/CDayViewer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

constexpr std::size_t kMostActionBytes = 64;
constexpr int kTextAge = 3600;

bool IsDecimalDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

void CheckScannedDays(const CDayViewer& viewer, const CCheckingHost& host, const std::string& strText)
{
    const auto& aLabels = host.Labels();
    FUZZ_CHECK(viewer.m_nEntryCount == static_cast<std::int32_t>(aLabels.size()));
    FUZZ_CHECK(viewer.m_nFileSize == static_cast<std::int32_t>(strText.size()));
    FUZZ_CHECK(viewer.m_aDayOffsets[kTextSizeSlot] == viewer.m_nFileSize);
    FUZZ_CHECK(viewer.m_aDayOffsets[kEntryCountSlot] == viewer.m_nEntryCount);
    // Each day's label stands whole at its offset, after the previous one's.
    std::int64_t nPreviousEnd = 0;
    for (std::size_t nDay = 1; nDay <= aLabels.size(); ++nDay) {
        const std::string& strLabel = aLabels[nDay - 1];
        const std::int64_t nOffset = viewer.m_aDayOffsets[nDay];
        FUZZ_CHECK(nOffset >= nPreviousEnd);
        FUZZ_CHECK(nOffset + static_cast<std::int64_t>(strLabel.size()) <= static_cast<std::int64_t>(strText.size()));
        FUZZ_CHECK(strText.compare(static_cast<std::size_t>(nOffset), strLabel.size(), strLabel) == 0);
        const std::size_t nAfter = static_cast<std::size_t>(nOffset) + strLabel.size();
        FUZZ_CHECK(nAfter == strText.size() || !IsDecimalDigit(strText[nAfter]));
        nPreviousEnd = static_cast<std::int64_t>(nAfter);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    FuzzedDataProvider input(pData, nSize);
    const FuzzDate date = ConsumeFuzzDate(input);
    const std::size_t nActionBytes
        = std::min(input.ConsumeIntegralInRange<std::size_t>(0, kMostActionBytes), input.remaining_bytes());
    std::string strText = input.ConsumeBytesAsString(input.remaining_bytes() - nActionBytes);

    std::filesystem::remove(date.strIndexFile);
    WriteFile(date.strTextFile, strText);
    SetFileTime(date.strTextFile, std::time(nullptr) - kTextAge);

    WatchedViewer watched(date.nTime);
    const bool bStarted = watched.StartUp(date.strTextFile, strText);
    CDayViewer& viewer = watched.viewer;
    CCheckingHost& host = watched.host;

    if (!bStarted) {
        // No heading found: the error text stays and no index is left.
        FUZZ_CHECK(host.Labels().empty());
        FUZZ_CHECK(viewer.m_strComment == FailedStartComment(date, strText));
        FUZZ_CHECK(!std::filesystem::exists(date.strIndexFile));
    } else {
        CheckScannedDays(viewer, host, strText);
        const std::string strIndex = ReadFile(date.strIndexFile);
        FUZZ_CHECK(strIndex == EncodeIndexBytes(viewer.m_aDayOffsets));

        WatchedViewer indexed(date.nTime);
        FUZZ_CHECK(indexed.StartUp(date.strTextFile, strText));
        CDayViewer& indexViewer = indexed.viewer;
        const CCheckingHost& indexHost = indexed.host;
        FUZZ_CHECK(indexViewer.m_aDayOffsets == viewer.m_aDayOffsets);
        FUZZ_CHECK(ReadFile(date.strIndexFile) == strIndex);
        for (int nPosition = 0; nPosition < viewer.m_nEntryCount; ++nPosition) {
            viewer.GoToListPosition(nPosition);
            indexViewer.GoToListPosition(nPosition);
            FUZZ_CHECK(indexViewer.m_strScripture == viewer.m_strScripture);
            FUZZ_CHECK(indexViewer.m_strComment == viewer.m_strComment);
            FUZZ_CHECK(indexHost.Caption() == host.Caption());
        }
    }

    ExerciseViewer(viewer, host, input);
    FUZZ_CHECK(ReadFile(date.strTextFile) == strText);

    // Input left over cuts the text short behind the viewer's back, as an
    // editor saving a shorter file would; every day is shown again.
    if (input.remaining_bytes() > 0) {
        strText.resize(input.ConsumeIntegralInRange<std::size_t>(0, strText.size()));
        FUZZ_CHECK(truncate(date.strTextFile.c_str(), static_cast<off_t>(strText.size())) == 0);
        ExerciseViewer(viewer, host, input);
        FUZZ_CHECK(ReadFile(date.strTextFile) == strText);
    }
    return 0;
}
