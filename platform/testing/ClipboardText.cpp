/*
 * Reads the clipboard through Qt and converts its text with FromQString; with no clipboard the
 * result is empty.
 */
#include "platform/testing/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/detail/TextCodec.h"

namespace platform {

std::string ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? detail::FromQString(clipboard->text(QClipboard::Clipboard)) : std::string();
}

} // namespace platform
