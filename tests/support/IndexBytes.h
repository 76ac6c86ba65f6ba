#pragma once

#include "core/DayOffsetTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The index file's layout, spelt out independently of the loader: 370
// little-endian 4-byte values, nothing else.

inline constexpr std::size_t kIndexValueBytes = 4;
inline constexpr int kBitsPerByte = 8;

// Fewer bytes leave the later slots 0; bytes past the 370 values are not
// read.
inline DayOffsetTable DecodeIndexBytes(std::string_view strBytes)
{
    DayOffsetTable aTable {};
    for (std::size_t nSlot = 0; nSlot < aTable.size() && (nSlot + 1) * kIndexValueBytes <= strBytes.size(); ++nSlot) {
        std::uint32_t nValue = 0;
        for (std::size_t nByte = 0; nByte < kIndexValueBytes; ++nByte)
            nValue |= std::uint32_t { static_cast<unsigned char>(strBytes[nSlot * kIndexValueBytes + nByte]) }
                << (kBitsPerByte * nByte);
        aTable[nSlot] = static_cast<std::int32_t>(nValue);
    }
    return aTable;
}

inline std::string EncodeIndexBytes(const DayOffsetTable& aTable)
{
    std::string strBytes;
    strBytes.reserve(aTable.size() * kIndexValueBytes);
    for (const std::int32_t nSlotValue : aTable) {
        const auto nValue = static_cast<std::uint32_t>(nSlotValue);
        for (std::size_t nByte = 0; nByte < kIndexValueBytes; ++nByte)
            strBytes += static_cast<char>((nValue >> (kBitsPerByte * nByte)) & 0xFF);
    }
    return strBytes;
}
