/*
 * Decodes a byte string to Unicode, unifies its line breaks and hands it to Qt's clipboard.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/detail/TextCodec.h"

namespace {

QString WithLineFeeds(QString text)
{
    // Pairs must go first: replacing single CRs first would turn "a\r\nb" into "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

BOOL SetClipboardText(const std::string& strText)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return FALSE;
    clipboard->setText(WithLineFeeds(platform::detail::ToQString(strText)), QClipboard::Clipboard);
    return TRUE;
}
