/*
 * Turns a day offset table into its byte image and back by shifting, so the result is the same
 * whatever the machine's byte order.
 */
#include "fuzz/IndexBytes.h"

#include <cstdint>

namespace {

constexpr std::size_t kValueSize = 4;
constexpr int kBitsPerByte = 8;

}

DayOffsetTable DecodeIndexBytes(std::string_view strBytes)
{
    DayOffsetTable aTable {};
    // A slot needs its full four bytes: 7 bytes fill slot 0 and the last 3 are ignored.
    for (std::size_t nSlot = 0; nSlot < aTable.size() && (nSlot + 1) * kValueSize <= strBytes.size(); ++nSlot) {
        // Bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
        std::uint32_t nValue = 0;
        for (std::size_t nByte = 0; nByte < kValueSize; ++nByte)
            nValue |= std::uint32_t { static_cast<unsigned char>(strBytes[nSlot * kValueSize + nByte]) }
                << (kBitsPerByte * nByte);
        aTable[nSlot] = static_cast<std::int32_t>(nValue);
    }
    return aTable;
}

std::string EncodeIndexBytes(const DayOffsetTable& aTable)
{
    std::string strBytes;
    strBytes.reserve(aTable.size() * kValueSize);
    for (const std::int32_t nSlotValue : aTable) {
        const auto nValue = static_cast<std::uint32_t>(nSlotValue);
        for (std::size_t nByte = 0; nByte < kValueSize; ++nByte)
            strBytes += static_cast<char>((nValue >> (kBitsPerByte * nByte)) & 0xFF);
    }
    return strBytes;
}
