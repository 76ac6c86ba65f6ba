#include "platform/detail/TextCodec.h"

#include <QList>
#include <algorithm>

#include "codec/TextDecoding.h"

namespace platform::detail {

QString ToQString(std::string_view text)
{
    // ASCII reads the same in every encoding a text may have, and most texts
    // (every date label) are nothing else.
    if (std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const std::u32string characters = DecodeText(text);
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

std::string FromQString(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    std::string result;
    result.reserve(static_cast<size_t>(characters.size()));
    for (const uint ch : characters) {
        const auto byte = WesternByte(static_cast<char32_t>(ch));
        if (!byte)
            return text.toUtf8().toStdString();
        result.push_back(static_cast<char>(*byte));
    }
    return result;
}

} // namespace platform::detail
