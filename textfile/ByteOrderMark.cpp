/*
 * Compares the first two bytes with both byte orders of the mark; a shorter stream has none.
 */
#include "textfile/ByteOrderMark.h"

#include <array>

bool BeginsWithUtf16Mark(std::FILE* pStream)
{
    std::array<unsigned char, 2> aMark {};
    if (std::fseek(pStream, 0, SEEK_SET) != 0 || std::fread(aMark.data(), 1, aMark.size(), pStream) != aMark.size())
        return false;
    return (aMark[0] == 0xFF && aMark[1] == 0xFE) || (aMark[0] == 0xFE && aMark[1] == 0xFF);
}
