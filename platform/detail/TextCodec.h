#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::detail {

// The program's strings are single-byte text in the Western code page
// (Latin-1 with typographic quotes, dashes and the like in 0x80-0x9F).
// These convert at the border to Qt, and only there.
QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

} // namespace platform::detail
