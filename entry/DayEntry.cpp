#include "entry/DayEntry.h"

#include "entry/EntryText.h"
#include "textfile/DataFile.h"
#include "textfile/LabelSearch.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <string_view>

namespace {

// The bytes of the entry window, as many as the text holds there; nothing
// when the read fails, with errno saying why.
std::optional<std::string> ReadWindowBytes(const DataDescriptor& file, const EntryWindow& window)
{
    if (window.nStart < 0 || window.nLength == 0)
        return std::string();
    std::string strBytes(static_cast<std::size_t>(window.nLength), '\0');
    const auto nRead = ReadDataAt(file, strBytes.data(), strBytes.size(), window.nStart);
    if (!nRead)
        return std::nullopt;
    strBytes.resize(*nRead);
    return strBytes;
}

// The check looks only at bytes that were read for the entry anyway. Zero
// bytes are ordinary bytes to it, as they are to the scan that made the
// table.
bool HoldsTheTablesLabels(
    std::string_view strBytes, const EntryWindow& window, std::int32_t nDayIndex, std::int32_t nYear)
{
    if (!BeginsWithDayLabel(strBytes, nDayIndex, nYear))
        return false;
    if (window.nNextLabelAt < 0)
        return true;
    const auto nNextAt = static_cast<std::size_t>(window.nNextLabelAt);
    // The size test comes first because substr throws when its start lies past the end.
    return nNextAt <= strBytes.size() && BeginsWithDayLabel(strBytes.substr(nNextAt), nDayIndex + 1, nYear);
}

}

std::optional<EntryWindow> EntryWindowOf(
    const DayOffsetTable& aTable, std::int32_t nDayIndex, std::int32_t nEntryCount, std::int32_t nTextSize)
{
    if (nDayIndex < 1 || nDayIndex > nEntryCount || nDayIndex > kLastDaySlot)
        return std::nullopt;
    const auto nSlot = static_cast<std::size_t>(nDayIndex);
    const std::int32_t nStart = aTable[nSlot];
    const bool bLast = nDayIndex == nEntryCount;
    const std::int64_t nNext = bLast ? std::int64_t { nTextSize } : std::int64_t { aTable[nSlot + 1] };
    const std::int64_t nEnd = bLast ? nNext : nNext + std::int64_t { kEntryOverlap };
    // With offsets 100 and 400 the window is 330 bytes long and the next label is due at 300.
    // Offsets that fall far enough give length 0, not a negative one.
    EntryWindow window { nStart, std::clamp<std::int64_t>(nEnd - nStart, 0, kEntryReadLimit) };
    if (!bLast && nEnd - nStart <= std::int64_t { kEntryReadLimit } && nNext >= nStart)
        window.nNextLabelAt = nNext - nStart;
    return window;
}

DayEntry ReadDayEntry(const std::string& strTextFile, const DayOffsetTable& aTable, std::int32_t nDayIndex,
    std::int32_t nEntryCount, std::int32_t nTextSize, std::int32_t nYear)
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
    auto strRead = ReadWindowBytes(text, *window);
    if (!strRead) {
        entry.status = EntryStatus::TextUnreadable;
        entry.fault = FaultOfError(errno);
        return entry;
    }
    std::string strText = std::move(*strRead);
    entry.status = HoldsTheTablesLabels(strText, *window, nDayIndex, nYear) ? EntryStatus::Read : EntryStatus::Stale;
    // The entry ends at its first zero byte.
    const std::size_t nZero = strText.find('\0');
    if (nZero != std::string::npos)
        strText.resize(nZero);
    // The day's own bytes run up to the next day's label, where the read
    // reaches it.
    const auto nEntryLength
        = window->nNextLabelAt >= 0 ? static_cast<std::size_t>(window->nNextLabelAt) : std::string::npos;
    ExpandUnixLineEnds(strText, nEntryLength);
    NormalizeEntryText(strText);
    SplitEntry(strText, entry.strScripture, entry.strComment);
    return entry;
}
