#pragma once

#include <cstdio>

// Whether the stream's bytes begin with a UTF-16 byte-order mark, FF FE or
// FE FF: a text saved as "Unicode", whose labels no scan of single bytes can
// match. Reads from the stream's start and leaves it anywhere.
bool BeginsWithUtf16Mark(std::FILE* pStream);
