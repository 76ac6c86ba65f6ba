#pragma once

#include "core/DayOffsetTable.h"

#include <string>
#include <string_view>

// The index file's layout, spelt out independently of the loader: 370
// little-endian 4-byte values. Fewer bytes leave the later slots 0.
DayOffsetTable DecodeIndexBytes(std::string_view strBytes);
std::string EncodeIndexBytes(const DayOffsetTable& aTable);
