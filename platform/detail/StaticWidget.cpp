/*
 * Shows a static's text in a QLabel, minus its ampersand prefixes unless SS_NOPREFIX is set, while
 * keeping the text as given for Text().
 */
#include "platform/detail/StaticWidget.h"

#include "platform/Constants.h"

namespace platform::detail {
namespace {

QString StripPrefixes(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the prefix and takes the next character unseen, so "A && &B" gives "A & B".
        if (text[i] == u'&') {
            if (++i >= text.size())
                break; // a lone prefix at the end marks nothing
        }
        result.append(text[i]);
    }
    return result;
}

} // namespace

StaticWidget::StaticWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QLabel>(nID, dwStyle, dwExStyle, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap((dwStyle & SS_TYPEMASK) != SS_ICON);
}

void StaticWidget::SetText(const QString& text)
{
    m_strText = text;
    // An icon static stores its text without showing it.
    if ((m_dwStyle & SS_TYPEMASK) == SS_ICON)
        return;
    setText((m_dwStyle & SS_NOPREFIX) != 0 ? text : StripPrefixes(text));
}

} // namespace platform::detail
