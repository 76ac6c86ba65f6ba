#include "platform/detail/TextCodec.h"

#include <QList>

#include "codec/TextDecoding.h"

namespace platform::detail {

QString ToQString(std::string_view text)
{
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
