/*
 * Turns the bytes of a text into characters and characters back into bytes. DecodeText first lets
 * IsUtf8Text walk the whole text, then decodes all of it one way, so a single malformed sequence
 * sends the entire text through the Western table. Utf8SequenceAt is the one place that judges
 * UTF-8, and both walks advance by the length it returns.
 */
#include "codec/TextDecoding.h"

#include <array>
#include <cstddef>

namespace {

constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kLastHigh = 0x9F;

// The characters of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char32_t, kLastHigh - kFirstHigh + 1> kHighCharacters = { 0x20AC, 0, 0x201A, 0x0192, 0x201E,
    0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstPrintable = 0x20;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character of the UTF-8 sequence at nAt, and the sequence's length;
// nothing when the bytes there are not one well-formed sequence.
std::optional<std::pair<char32_t, std::size_t>> Utf8SequenceAt(std::string_view strBytes, std::size_t nAt)
{
    // nAt must lie inside strBytes; both callers test this in their loop conditions.
    const auto lead = static_cast<unsigned char>(strBytes[nAt]);
    std::size_t nLength = 0;
    char32_t ch = 0;
    char32_t nSmallest = 0;
    if (lead < 0x80)
        return std::pair { char32_t { lead }, std::size_t { 1 } };
    // The leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of
    // characters below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2;
        ch = lead & 0x1F;
        nSmallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        ch = lead & 0x0F;
        nSmallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        ch = lead & 0x07;
        nSmallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Subtracting from the size keeps the test free of overflow, and it must come before the loop
    // reads the following bytes.
    if (strBytes.size() - nAt < nLength)
        return std::nullopt;
    for (std::size_t nByte = 1; nByte < nLength; ++nByte) {
        const auto next = static_cast<unsigned char>(strBytes[nAt + nByte]);
        if (!IsContinuation(next))
            return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        ch = (ch << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone does not rule out: E0 80 80 gives 0, below 0x800; ED A0 80
    // gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (ch < nSmallest || ch > kLastCharacter || (ch >= kFirstSurrogate && ch <= kLastSurrogate))
        return std::nullopt;
    return std::pair { ch, nLength };
}

}

bool IsUtf8Text(std::string_view strBytes)
{
    bool bHigh = false;
    for (std::size_t nAt = 0; nAt < strBytes.size();) {
        const auto sequence = Utf8SequenceAt(strBytes, nAt);
        if (!sequence)
            return false;
        bHigh = bHigh || sequence->second > 1;
        nAt += sequence->second;
    }
    // Empty and pure ASCII texts give false; DecodeText then reads them bytewise, with the same
    // characters as result.
    return bHigh;
}

char32_t WesternCharacter(unsigned char byte)
{
    // A 0 in the table falls through to the byte's own value: 0x80 gives U+20AC, but 0x81 gives
    // U+0081.
    if (byte >= kFirstHigh && byte <= kLastHigh && kHighCharacters[byte - kFirstHigh] != 0)
        return kHighCharacters[byte - kFirstHigh];
    return byte;
}

std::optional<unsigned char> WesternByte(char32_t ch)
{
    // The round trip rejects values whose byte means something else: U+0080 fails, as byte 0x80 is
    // the euro sign, and the table search then finds nothing for it. U+20AC is above Latin-1 and
    // is found at index 0, so byte 0x80.
    if (ch <= kLastLatin1 && WesternCharacter(static_cast<unsigned char>(ch)) == ch)
        return static_cast<unsigned char>(ch);
    for (std::size_t nIndex = 0; nIndex < kHighCharacters.size(); ++nIndex) {
        if (kHighCharacters[nIndex] == ch && ch != 0)
            return static_cast<unsigned char>(kFirstHigh + nIndex);
    }
    return std::nullopt;
}

std::u32string DecodeText(std::string_view strBytes)
{
    std::u32string strText;
    strText.reserve(strBytes.size());
    if (IsUtf8Text(strBytes)) {
        for (std::size_t nAt = 0; nAt < strBytes.size();) {
            // Used without a test, because IsUtf8Text has just passed over these same bytes in the
            // same steps.
            const auto sequence = Utf8SequenceAt(strBytes, nAt);
            strText += sequence->first;
            nAt += sequence->second;
        }
        return strText;
    }
    for (const char byte : strBytes)
        strText += WesternCharacter(static_cast<unsigned char>(byte));
    return strText;
}

// The inverse of Utf8SequenceAt: 0x20AC becomes E2 82 AC. The value is not checked for surrogates
// or the upper limit; the characters DecodeText yields are never outside those bounds.
void AppendUtf8(std::string& strOut, char32_t ch)
{
    if (ch <= kLastAscii) {
        strOut += static_cast<char>(ch);
    } else if (ch < 0x800) {
        strOut += static_cast<char>(0xC0 | (ch >> 6));
        strOut += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        strOut += static_cast<char>(0xE0 | (ch >> 12));
        strOut += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        strOut += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        strOut += static_cast<char>(0xF0 | (ch >> 18));
        strOut += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        strOut += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        strOut += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

bool IsControlCharacter(char32_t ch)
{
    return ch < kFirstPrintable || ch == kDelete || (ch >= kFirstHigh && ch <= kLastHigh);
}
