#include "platform/detail/TextCodec.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char16_t, 32> kHighControls = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

constexpr int kFirstHigh = 0x80;
constexpr int kLastHigh = 0x9F;

} // namespace

namespace platform::detail {

QString ToQString(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const int byte = static_cast<unsigned char>(c);
        char16_t unit = static_cast<char16_t>(byte);
        if (byte >= kFirstHigh && byte <= kLastHigh && kHighControls[byte - kFirstHigh] != 0) {
            unit = kHighControls[byte - kFirstHigh];
        }
        result.append(QChar(unit));
    }
    return result;
}

std::string FromQString(const QString& text)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        char byte = '?';
        if (unit < 0x100) {
            byte = static_cast<char>(unit);
        } else {
            for (int i = 0; i < static_cast<int>(kHighControls.size()); ++i) {
                if (kHighControls[static_cast<size_t>(i)] == unit)
                    byte = static_cast<char>(kFirstHigh + i);
            }
        }
        result.push_back(byte);
    }
    return result;
}

} // namespace platform::detail
