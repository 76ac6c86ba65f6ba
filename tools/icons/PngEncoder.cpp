/*
 * Turns an RgbaImage into the bytes of a PNG file held in one string. EncodePng builds the header
 * fields and the rows in memory, StoredZlib wraps the rows in a zlib stream, and AppendChunk
 * frames each part with its length and CRC. The Append helpers add to the end of the string they
 * are given, so the order of calls is the order of bytes in the file.
 */
#include "tools/icons/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view kSignature { "\x89PNG\r\n\x1a\n", 8 };
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;
// zlib header: deflate with a 32 KiB window, no preset dictionary, and a
// check value that makes the two bytes a multiple of 31.
constexpr std::uint8_t kZlibMethod = 0x78;
// Read as one big-endian number, the two header bytes 0x7801 are 30721, which is 31 * 991.
constexpr std::uint8_t kZlibFlags = 0x01;
// A stored block gives its length in 16 bits, so longer data has to be split.
constexpr std::size_t kMaxStoredBlock = 65535;
constexpr std::uint32_t kAdlerModulus = 65521;

std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t Crc32(std::string_view bytes)
{
    static std::array<std::uint32_t, 256> const table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char const byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char const byte : bytes) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + static_cast<std::uint8_t>(byte)) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return (b << 16) | a;
}

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    out += static_cast<char>((value >> 24) & 0xFF);
    out += static_cast<char>((value >> 16) & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void AppendLittleEndian16(std::string& out, std::size_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data)
{
    // The length counts the data alone, while the CRC covers the type and the data.
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typeAndData(type);
    typeAndData += data;
    out += typeAndData;
    AppendBigEndian(out, Crc32(typeAndData));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(std::string_view raw)
{
    std::string out;
    out += static_cast<char>(kZlibMethod);
    out += static_cast<char>(kZlibFlags);
    std::size_t offset = 0;
    // The body runs once even for empty input, because a deflate stream needs a final block. 70000
    // bytes become a block of 65535 with the last flag 0, then one of 4465 with the flag 1.
    do {
        std::size_t const length = std::min(kMaxStoredBlock, raw.size() - offset);
        bool const last = offset + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        AppendLittleEndian16(out, length);
        // The length is repeated with its bits inverted, as the format demands: 5 is followed by
        // 0xFFFA.
        AppendLittleEndian16(out, ~length & 0xFFFF);
        out += raw.substr(offset, length);
        offset += length;
    } while (offset < raw.size());
    AppendBigEndian(out, Adler32(raw));
    return out;
}

}

std::string EncodePng(RgbaImage const& image)
{
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += static_cast<char>(kBitDepth);
    header += static_cast<char>(kColourTypeRgba);
    header += '\0'; // compression: deflate
    header += '\0'; // filter method: adaptive
    header += '\0'; // no interlace

    std::size_t const rowBytes = static_cast<std::size_t>(image.width) * RgbaImage::kChannels;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Every row starts with its own filter byte, so a row 32 pixels wide takes 129 bytes.
        raw += static_cast<char>(kFilterNone);
        raw.append(reinterpret_cast<char const*>(image.Pixel(0, y)), rowBytes);
    }

    std::string png(kSignature);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", StoredZlib(raw));
    AppendChunk(png, "IEND", {});
    return png;
}
