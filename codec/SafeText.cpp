/*
 * Decodes the bytes to characters, tests each character, and encodes what is left as UTF-8. The
 * tests need characters rather than bytes: a byte from 0x80 to 0x9F may be part of a UTF-8
 * sequence or a typographic sign.
 */
#include "codec/SafeText.h"

#include "codec/TextDecoding.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsLineEnd(char32_t ch)
{
    return ch == U'\r' || ch == U'\n';
}

// The embeddings, overrides and isolates, the two marks, and the Arabic
// letter mark.
bool IsBidirectionalControl(char32_t ch)
{
    return (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069) || ch == 0x200E || ch == 0x200F
        || ch == 0x061C;
}

std::string ForTerminal(std::string_view strBytes, bool bKeepLineEnds)
{
    std::string strOut;
    strOut.reserve(strBytes.size());
    for (const char32_t ch : DecodeText(strBytes)) {
        const bool bKept = bKeepLineEnds && IsLineEnd(ch);
        const bool bCommand = IsControlCharacter(ch) || IsBidirectionalControl(ch);
        // ESC followed by "[31m" comes out as U+FFFD and a plain "[31m": only the character that
        // starts the command is replaced.
        AppendUtf8(strOut, bCommand && !bKept ? kReplacementCharacter : ch);
    }
    return strOut;
}

}

std::string TerminalText(std::string_view strBytes)
{
    return ForTerminal(strBytes, true);
}

std::string TerminalLine(std::string_view strBytes)
{
    return ForTerminal(strBytes, false);
}

std::string ClipboardText(std::string_view strBytes)
{
    std::string strOut;
    strOut.reserve(strBytes.size());
    for (const char32_t ch : DecodeText(strBytes)) {
        // Bidirectional controls are not control characters by this test, so they are copied
        // along.
        if (!IsControlCharacter(ch) || IsLineEnd(ch) || ch == U'\t')
            AppendUtf8(strOut, ch);
    }
    return strOut;
}
