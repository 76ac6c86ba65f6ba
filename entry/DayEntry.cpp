#include "entry/DayEntry.h"

#include "entry/EntryText.h"
#include "textfile/DataFile.h"

#include <algorithm>

namespace {

// The bytes of the entry window, up to the first zero byte among them.
std::string ReadEntryText(const DataDescriptor& file, const EntryWindow& window)
{
    if (window.nStart < 0 || window.nLength == 0)
        return {};
    std::string strText(static_cast<std::size_t>(window.nLength), '\0');
    strText.resize(ReadDataAt(file, strText.data(), strText.size(), window.nStart));
    const std::size_t nZero = strText.find('\0');
    if (nZero != std::string::npos)
        strText.resize(nZero);
    return strText;
}

}

std::optional<EntryWindow> EntryWindowOf(
    const DayOffsetTable& aTable, std::int32_t nDayIndex, std::int32_t nEntryCount, std::int32_t nTextSize)
{
    if (nDayIndex < 1 || nDayIndex > nEntryCount || nDayIndex > kLastDaySlot)
        return std::nullopt;
    const auto nSlot = static_cast<std::size_t>(nDayIndex);
    const std::int32_t nStart = aTable[nSlot];
    const std::int64_t nEnd = nDayIndex == nEntryCount
        ? std::int64_t { nTextSize }
        : std::int64_t { aTable[nSlot + 1] } + std::int64_t { kEntryOverlap };
    return EntryWindow { nStart, std::clamp<std::int64_t>(nEnd - nStart, 0, kEntryReadLimit) };
}

DayEntry ReadDayEntry(const std::string& strTextFile, const DayOffsetTable& aTable, std::int32_t nDayIndex,
    std::int32_t nEntryCount, std::int32_t nTextSize)
{
    DayEntry entry;
    const auto window = EntryWindowOf(aTable, nDayIndex, nEntryCount, nTextSize);
    if (!window)
        return entry;
    const DataDescriptor text = OpenDataDescriptor(strTextFile, &entry.fault);
    if (!text) {
        entry.status = EntryStatus::TextUnreadable;
        return entry;
    }
    entry.status = EntryStatus::Read;
    std::string strText = ReadEntryText(text, *window);
    ExpandUnixLineEnds(strText);
    NormalizeEntryText(strText);
    SplitEntry(strText, entry.strScripture, entry.strComment);
    return entry;
}
