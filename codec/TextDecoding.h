#pragma once

#include <optional>
#include <string>
#include <string_view>

// The engine keeps every text as the bytes of the yearly file. Where a text
// is shown it is decoded, one text at a time: as UTF-8 when it is valid
// UTF-8 and holds a byte above 127 (a text in the Western code page almost
// never is both), else in the Western single-byte code page.

// Well-formed UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF)
// that holds at least one byte above 127.
bool IsUtf8Text(std::string_view strBytes);

// The character a byte stands for in the Western code page: Latin-1, with
// typographic quotes, dashes and the like in 0x80-0x9F. The five bytes there
// that the code page leaves open stand for the control characters of their
// own value.
char32_t WesternCharacter(unsigned char byte);

// The byte that stands for a character in the Western code page; nothing
// when the code page has none.
std::optional<unsigned char> WesternByte(char32_t ch);

// The characters of one text, decoded as above.
std::u32string DecodeText(std::string_view strBytes);

void AppendUtf8(std::string& strOut, char32_t ch);

// C0 (below 32), DEL and C1 (U+0080 to U+009F): characters that a terminal
// or a clipboard takes as commands rather than as text.
bool IsControlCharacter(char32_t ch);
