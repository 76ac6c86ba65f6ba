/*
 * Both functions decode first and test characters, not bytes, so the byte 0x85 inside a longer
 * UTF-8 sequence is not mistaken for a C1 control.
 */
#include "codec/SafeText.h"

#include "codec/TextDecoding.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsLineEnd(char32_t ch)
{
    return ch == U'\r' || ch == U'\n';
}

}

std::string TerminalText(std::string_view strBytes)
{
    std::string strOut;
    strOut.reserve(strBytes.size());
    for (const char32_t ch : DecodeText(strBytes))
        AppendUtf8(strOut, IsControlCharacter(ch) && !IsLineEnd(ch) ? kReplacementCharacter : ch);
    return strOut;
}

std::string ClipboardText(std::string_view strBytes)
{
    std::string strOut;
    strOut.reserve(strBytes.size());
    for (const char32_t ch : DecodeText(strBytes)) {
        // Tab counts as a control character too, so it has to be let through by name.
        if (!IsControlCharacter(ch) || IsLineEnd(ch) || ch == U'\t')
            AppendUtf8(strOut, ch);
    }
    return strOut;
}
