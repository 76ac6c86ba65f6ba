#include "platform/detail/ComboBoxWidget.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/Constants.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/ComboBoxStyle.h"
#include "platform/detail/DropListDelegate.h"
#include "platform/detail/DropListKeys.h"
#include "platform/detail/TextCodec.h"
#include "platform/detail/WinEdges.h"

namespace platform::detail {

ComboBoxWidget::Parts ComboBoxWidget::PartsOf(const QRect& rcBox, int nWidestLabel)
{
    const QRect inside = rcBox.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    // The arrow button is as wide as a scroll bar where the label leaves
    // room for that, and gives up what the label needs down to its least.
    const int nRoom = inside.width() - 2 * (kFocusInset + kLabelInset) - nWidestLabel;
    const int nNormal = std::max(kMinArrowWidth, GetSystemMetrics(SM_CXVSCROLL));
    const int nArrow = std::clamp(nRoom, kMinArrowWidth, nNormal);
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
    if (!ComboBoxStyle::IsApplicationStyle()) {
        ComboBoxStyle* style = ComboBoxStyle::Create();
        style->setParent(this);
        setStyle(style);
    }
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

void ComboBoxWidget::Choose(int nRow)
{
    setCurrentIndex(nRow);
    NotifyIfChanged();
}

void ComboBoxWidget::NotifyIfChanged()
{
    if (currentIndex() == m_nKnownSelection)
        return;
    m_nKnownSelection = currentIndex();
    NotifyParent(CBN_SELCHANGE);
}

bool ComboBoxWidget::event(QEvent* event)
{
    InsertWaitingItems();
    return HostedWidget<QComboBox>::event(event);
}

QSize ComboBoxWidget::sizeHint() const
{
    InsertWaitingItems();
    return HostedWidget<QComboBox>::sizeHint();
}

QSize ComboBoxWidget::minimumSizeHint() const
{
    InsertWaitingItems();
    return HostedWidget<QComboBox>::minimumSizeHint();
}

void ComboBoxWidget::InsertWaitingItems() const
{
    if (m_aWaiting.isEmpty())
        return;
    auto* self = const_cast<ComboBoxWidget*>(this);
    const QStringList aItems = std::exchange(m_aWaiting, {});
    const int selected = currentIndex();
    self->insertItems(count(), aItems);
    // Qt selects the first item put into an empty list; a list keeps no
    // selection until one is set.
    if (selected < 0 && currentIndex() >= 0)
        self->setCurrentIndex(-1);
    m_nKnownSelection = currentIndex();
    m_nWidestLabel = DropListDelegate::WidestLabelWidth(fontMetrics(), aItems, m_nWidestLabel);
    self->update();
}

LRESULT ComboBoxWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const int pos = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (nMsg == CB_INSERTSTRING && lParam != 0 && pos == count() + m_aWaiting.size()) {
        // The first item to wait makes sure that none waits beyond this turn
        // of the event loop.
        if (m_aWaiting.isEmpty())
            QTimer::singleShot(0, this, [this] { InsertWaitingItems(); });
        m_aWaiting.append(ToQString(reinterpret_cast<const char*>(lParam)));
        return pos;
    }
    InsertWaitingItems();
    const int count = this->count();
    switch (nMsg) {
    case CB_RESETCONTENT:
        clear();
        m_nWidestLabel = 0;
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
        m_nWidestLabel = std::max(m_nWidestLabel, DropListDelegate::LabelWidth(fontMetrics(), label));
        update();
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
    m_listScrollBar = policy;
    if (m_bListMade)
        view()->setVerticalScrollBarPolicy(policy);
}

QAbstractItemView* ComboBoxWidget::DropList()
{
    QAbstractItemView* list = view();
    if (m_bListMade)
        return list;
    // The list Qt makes for the box is the one dropped down (one of our own
    // in its place would make a second), made only when first needed: most
    // boxes are never dropped before their dialog has painted.
    m_bListMade = true;
    new DropListKeys(list, [this](int nRow) { Choose(nRow); });
    setItemDelegate(new DropListDelegate(this));
    list->setVerticalScrollBarPolicy(m_listScrollBar);
    return list;
}

void ComboBoxWidget::showPopup()
{
    InsertWaitingItems();
    QAbstractItemView* list = DropList();
    list->setFont(font());
    QStringList labels;
    labels.reserve(count());
    for (int i = 0; i < count(); ++i)
        labels.append(itemText(i));
    const int nWidest = DropListDelegate::WidestLabelWidth(QFontMetrics(list->font()), labels);
    const int nBar = count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    list->setMinimumWidth(nWidest + 2 * DropListDelegate::kTextMargin + nBar + 2 * list->frameWidth());
    QComboBox::showPopup();
}

void ComboBoxWidget::BasePaint(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const Parts parts = PartsOf(rect(), m_nWidestLabel);
    DrawWinPanelEdge(painter, rect(), colours, true, &colours.brush(QPalette::Base));

    const bool bDropped = m_bListMade && view()->isVisible();
    DrawWinButtonEdge(painter, parts.rcArrow, colours, bDropped, &colours.brush(QPalette::Button));
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = parts.rcArrow.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    if (bDropped)
        arrow.rect.translate(1, 1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    const bool bFocused = hasFocus();
    if (bFocused)
        painter.fillRect(parts.rcFocus, colours.brush(QPalette::Highlight));
    painter.setPen(colours.color(bFocused ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(font());
    painter.drawText(parts.rcLabel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
    if (bFocused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = parts.rcFocus;
        focus.backgroundColor = colours.color(QPalette::Highlight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace platform::detail
