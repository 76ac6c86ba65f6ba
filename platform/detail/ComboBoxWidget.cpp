#include "platform/detail/ComboBoxWidget.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Constants.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/DropListDelegate.h"
#include "platform/detail/DropListKeys.h"
#include "platform/detail/TextCodec.h"

namespace platform::detail {

ComboBoxWidget::Parts ComboBoxWidget::PartsOf(const QRect& rcBox)
{
    const QRect inside = rcBox.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    // The box keeps the size its template gives, which holds "September 30"
    // in the dialog's font only beside an arrow narrower than a scroll bar.
    // A fixed width keeps the arrow where it is whatever the list holds, and
    // the labels need not be measured before the box is drawn.
    const int nArrow = std::max(kMinArrowWidth, GetSystemMetrics(SM_CXVSCROLL) * kArrowQuarters / 4);
    Parts parts;
    parts.rcArrow = QRect(inside.right() + 1 - nArrow, inside.top(), nArrow, inside.height());
    const QRect field(inside.left(), inside.top(), inside.width() - nArrow, inside.height());
    parts.rcFocus = field.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    parts.rcLabel = parts.rcFocus.adjusted(kLabelInset, 0, -kLabelInset, 0);
    return parts;
}

ComboBoxWidget::ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QComboBox>(nID, dwStyle, dwExStyle, parent)
{
    setEditable(false);
    setFocusPolicy(TabFocusPolicy(dwStyle));
    new DropListKeys(view(), [this](int nRow) { Choose(nRow); });
    setItemDelegate(new DropListDelegate(this));
    // activated is the user's change; setCurrentIndex never emits it.
    QObject::connect(this, &QComboBox::activated, this, [this] { NotifyIfChanged(); });
}

void ComboBoxWidget::SetAccessibleText(const QString& text)
{
    if (!m_pAccessibleLabel) {
        m_pAccessibleLabel = new QLabel(parentWidget());
        m_pAccessibleLabel->hide();
        m_pAccessibleLabel->setBuddy(this);
    }
    m_pAccessibleLabel->setText(text);
}

// For a row picked in the popup through DropListKeys. setCurrentIndex alone would not tell the
// parent, so the check follows by hand.
void ComboBoxWidget::Choose(int nRow)
{
    setCurrentIndex(nRow);
    NotifyIfChanged();
}

void ComboBoxWidget::NotifyIfChanged()
{
    if (currentIndex() == m_nKnownSelection)
        return;
    // Recorded before the parent is told, so a handler that leads back here finds nothing new to
    // report. With row 2 known, picking 2 again is silent, while picking 3 sends one notification.
    m_nKnownSelection = currentIndex();
    NotifyParent(CBN_SELCHANGE);
}

LRESULT ComboBoxWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const int pos = static_cast<int>(static_cast<INT_PTR>(wParam));
    const int count = this->count();
    switch (nMsg) {
    case CB_RESETCONTENT:
        clear();
        m_nKnownSelection = currentIndex();
        return 0;
    case CB_INSERTSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (text == nullptr || pos < 0 || pos > count)
            return CB_ERR;
        const int selected = currentIndex();
        const QString label = ToQString(text);
        insertItem(pos, label);
        // Qt selects the first item put into an empty list; a list keeps no
        // selection until one is set.
        if (selected < 0 && currentIndex() >= 0)
            setCurrentIndex(-1);
        m_nKnownSelection = currentIndex();
        return pos;
    }
    case CB_SETCURSEL:
        if (pos < 0 || pos >= count) {
            setCurrentIndex(-1);
            m_nKnownSelection = -1;
            return CB_ERR;
        }
        setCurrentIndex(pos);
        m_nKnownSelection = pos;
        return pos;
    case CB_GETCURSEL:
        return currentIndex() < 0 ? CB_ERR : currentIndex();
    case CB_GETCOUNT:
        return count;
    case CB_GETLBTEXTLEN:
        if (pos < 0 || pos >= count)
            return CB_ERR;
        return static_cast<LRESULT>(FromQString(itemText(pos)).size());
    case CB_GETLBTEXT: {
        if (pos < 0 || pos >= count || lParam == 0)
            return CB_ERR;
        const std::string item = FromQString(itemText(pos));
        std::memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
        return static_cast<LRESULT>(item.size());
    }
    default:
        return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
    }
}

void ComboBoxWidget::SetListScrollBar(Qt::ScrollBarPolicy policy)
{
    view()->setVerticalScrollBarPolicy(policy);
}

void ComboBoxWidget::showPopup()
{
    QAbstractItemView* list = view();
    list->setFont(font());
    // Measured as the list drops: the user asks to see them all.
    const QFontMetrics metrics(font());
    int nWidest = 0;
    for (int i = 0; i < count(); ++i)
        nWidest = std::max(nWidest, DropListDelegate::LabelWidth(metrics, itemText(i)));
    const int nBar = count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    list->setMinimumWidth(nWidest + 2 * DropListDelegate::kTextMargin + nBar + 2 * list->frameWidth());
    QComboBox::showPopup();
}

} // namespace platform::detail
