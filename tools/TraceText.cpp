/*
 * Escapes a text byte by byte so that only printable ASCII is left. The backslash is doubled, so
 * an escape cannot be confused with the same characters in the input.
 */
#include "tools/TraceText.h"

std::string EscapeTraceText(std::string_view strText)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    constexpr unsigned char kFirstPrintable = 32;
    constexpr unsigned char kLastPrintable = 126;

    std::string strEscaped;
    strEscaped.reserve(strText.size());
    for (const char ch : strText) {
        // Where char is signed, bytes from 128 up are negative and would spoil the shift below.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\\':
            strEscaped += "\\\\";
            break;
        case '\r':
            strEscaped += "\\r";
            break;
        case '\n':
            strEscaped += "\\n";
            break;
        case '\t':
            strEscaped += "\\t";
            break;
        default:
            if (byte < kFirstPrintable || byte > kLastPrintable) {
                // High half first: byte 233 becomes \xe9.
                strEscaped += "\\x";
                strEscaped += kHexDigits[byte >> 4];
                strEscaped += kHexDigits[byte & 0x0f];
            } else {
                strEscaped += ch;
            }
        }
    }
    return strEscaped;
}
