#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::detail {

// The program's strings are bytes. Each is decoded where it reaches Qt, and
// only there, as a whole: as UTF-8 when it is valid UTF-8 with a byte above
// 127, else in the Western single-byte code page (Latin-1 with typographic
// quotes, dashes and the like in 0x80-0x9F).
QString ToQString(std::string_view text);
// Back to bytes: in the Western code page when it has every character, else
// as UTF-8, so that ToQString reads the same characters again.
std::string FromQString(const QString& text);

} // namespace platform::detail
