/*
 * Gives Qt widgets the behaviour of a Win32 dialog and its controls: user actions become messages
 * or parent notifications, and the DefaultProc methods answer messages by driving the widgets. The
 * dialog filters its own events and those of its direct child controls, so a key is offered to
 * PreTranslateMessage first, then to the dialog's own keys, and then goes on to the control.
 * WatchControls has to run after the controls exist. The owner-drawn widget keeps a content
 * height, a view height and an offset, from which its scroll bar is derived; scrolling by message,
 * wheel or mouse goes through SetScrollOffset.
 */
#include "platform/detail/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>
#include <utility>
#include <qdrawutil.h>

#include "platform/CWnd.h"
#include "platform/Constants.h"
#include "platform/Keyboard.h"
#include "platform/TextCodec.h"
#include "platform/detail/KeyTranslation.h"

namespace platform::detail {
namespace {

Qt::WindowFlags DialogFlags(DWORD dwStyle)
{
    // CustomizeWindowHint turns off Qt's default decorations, so the title and close button appear
    // just where the style asks for them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so both must be set: a border alone
    // brings no title bar.
    if ((dwStyle & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if ((dwStyle & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

Qt::FocusPolicy TabFocus(DWORD dwStyle)
{
    // Without WS_TABSTOP a control is left out of the Tab order but still takes the focus when
    // clicked.
    return (dwStyle & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

// A static without SS_NOPREFIX shows "&x" as x and "&&" as "&".
QString StripPrefixes(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a prefix is copied without being looked at, which is how a doubled
        // prefix yields one: "Save && &Exit" becomes "Save & Exit".
        if (text[i] == u'&') {
            if (++i >= text.size())
                break; // a lone prefix at the end marks nothing
        }
        result.append(text[i]);
    }
    return result;
}

bool NoModifiers(const QKeyEvent* event)
{
    // The keypad flag says where a key sits, not what is held with it; masking it out lets the
    // keypad's Enter count as a plain key.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// --- DialogWidget ---------------------------------------------------------

DialogWidget::DialogWidget(DWORD dwStyle, DWORD dwExStyle, QWidget* owner)
    : HostedWidget<QDialog>(0, dwStyle, dwExStyle, nullptr, DialogFlags(dwStyle))
    , m_owner(owner)
{
    setSizeGripEnabled(false);
    // The dialog filters itself as well, so keys sent straight to it take the same path as those
    // sent to its controls.
    installEventFilter(this);
}

DialogWidget::~DialogWidget()
{
    // The controls outlive this part of the window for a moment; keys reaching
    // them then must not come here.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->removeEventFilter(this);
    removeEventFilter(this);
}

// Covers the direct children present at the time of the call; a control added later needs another
// call. Repeating it is harmless, since Qt keeps one installation of a filter per object.
void DialogWidget::WatchControls()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
}

LRESULT DialogWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Closing becomes a Cancel command, so the dialog's command handling decides what happens;
    // nothing is closed here.
    if (nMsg == WM_CLOSE)
        return Send(WM_COMMAND, IDCANCEL, 0);
    return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
}

void DialogWidget::SetText(const QString& text)
{
    setWindowTitle(text);
}

// Replaces QDialog's own reject, which would hide the dialog at once: the IDCANCEL handler has to
// end it. accept does the same with IDOK.
void DialogWidget::reject()
{
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void DialogWidget::accept()
{
    Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

QPushButton* DialogWidget::DefaultButton() const
{
    // Goes by the style a button was created with, not by Qt's default flag, which moves to an
    // auto-default button when that gets the focus. The first match wins; null when there is none.
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const WindowAdapter* adapter = From(button);
        if (adapter != nullptr && (adapter->m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return button;
    }
    return nullptr;
}

// Returns true when the key is used up, which keeps it from the control. Runs after
// PreTranslateKey has declined the key or was skipped for it.
bool DialogWidget::HandleKey(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_F1 && NoModifiers(event)) {
        Send(WM_COMMAND, ID_HELP, 0);
        return true;
    }
    if (key == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (key == Qt::Key_F4 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        // Where no window manager takes it first, as the system menu promises.
        Send(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (key == Qt::Key_Escape && NoModifiers(event)) {
        Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && NoModifiers(event)) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // A focused push button of this window takes Enter ahead of the default button; a button
        // focused in another window does not count.
        QPushButton* target = focused != nullptr && focused->window() == this ? focused : DefaultButton();
        // A disabled target swallows Enter without a click. IDOK is sent directly just when there
        // is no target at all, so a disabled default button cannot be bypassed from the keyboard.
        if (target != nullptr && target->isEnabled()) {
            target->click();
        } else if (target == nullptr) {
            Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
        return true;
    }
    return false;
}

// Offers the key as a Win32 message to the receiver's PreTranslateMessage; true means it was
// consumed. Keys with no virtual key code are not offered.
bool DialogWidget::PreTranslateKey(QKeyEvent* event, QObject* target)
{
    const int vk = VirtualKeyOf(*event);
    if (vk == 0)
        return false;
    auto* widget = qobject_cast<QWidget*>(target);
    MSG msg;
    msg.hwnd = widget != nullptr ? widget : this;
    // Win32 reports keys pressed with Alt held as WM_SYSKEYDOWN, so handlers that test for
    // WM_KEYDOWN do not see them.
    msg.message = event->modifiers().testFlag(Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = static_cast<WPARAM>(vk);
    constexpr LPARAM kRepeatCount = 1;
    constexpr LPARAM kWasDown = LPARAM { 1 } << 30;
    // Bits 0-15 of lParam hold the repeat count and bit 30 tells that the key was already down: a
    // first press gives 1, an auto-repeat 0x40000001.
    msg.lParam = kRepeatCount | (event->isAutoRepeat() ? kWasDown : 0);
    // A named local, so that it lasts until PreTranslateMessage has returned.
    const ScopedKeyPress current(*event);
    return Receiver()->PreTranslateMessage(&msg) != FALSE;
}

namespace {

// The events a disabled dialog withholds. Paint, focus, close and mouse move events are not among
// them and still get through.
bool IsInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Comes before the key handling, so a disabled dialog neither translates keys nor acts on
    // Enter or Escape. The filter covers the watched controls too, without disabling them one by
    // one.
    if (!m_bEnabled && IsInput(event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key a control left comes up to the dialog itself: it was offered
        // already, on its way into that control.
        const QWidget* focus = focusWidget();
        // True when the event has reached the dialog while a control inside it holds the focus.
        // Offering it again would run PreTranslateMessage twice for one key press.
        const bool bOffered = watched == this && focus != nullptr && focus != this;
        if ((!bOffered && PreTranslateKey(key, watched)) || HandleKey(key))
            return true;
    }
    return HostedWidget<QDialog>::eventFilter(watched, event);
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // The window system's close button is the system menu's Close.
    event->ignore();
    // The event is ignored so that Qt leaves the window open; whether it closes is up to the
    // handling of this message.
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* child = childAt(event->pos());
    // Group boxes, labels and owner-drawn panels count as the dialog's background; over other
    // controls the system menu stays away.
    const bool background = child == nullptr || qobject_cast<QGroupBox*>(child) != nullptr
        || qobject_cast<QLabel*>(child) != nullptr || dynamic_cast<OwnerDrawWidget*>(child) != nullptr;
    if (!background) {
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
}

void DialogWidget::showEvent(QShowEvent* event)
{
    HostedWidget<QDialog>::showEvent(event);
    // Runs after the base class has handled the show, and again on later shows; without an initial
    // control the focus is left as it is.
    if (m_initialFocus)
        m_initialFocus->setFocus(Qt::OtherFocusReason);
}

// --- Controls -------------------------------------------------------------

PushButtonWidget::PushButtonWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QPushButton>(nID, dwStyle, dwExStyle, parent)
{
    setAutoDefault(true);
    setDefault((dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    setFocusPolicy(TabFocus(dwStyle));
    // Mouse, keyboard and the click() call in the dialog's HandleKey all emit clicked, so the
    // parent gets the same BN_CLICKED from each.
    QObject::connect(this, &QPushButton::clicked, this, [this] { NotifyParent(BN_CLICKED); });
}

GroupBoxWidget::GroupBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QGroupBox>(nID, dwStyle, dwExStyle, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

StaticWidget::StaticWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QLabel>(nID, dwStyle, dwExStyle, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    // The type is a number within the masked bits, not a set of flags, hence the comparison of the
    // whole masked value. Only the default case wraps its text.
    switch (dwStyle & SS_TYPEMASK) {
    case SS_CENTER:
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    case SS_RIGHT:
        setAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    case SS_ICON:
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    default:
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWordWrap(true);
        break;
    }
}

void StaticWidget::SetText(const QString& text)
{
    // Kept unstripped, since the label itself may hold the text without its prefixes, or no text
    // for an icon.
    m_strText = text;
    if ((m_dwStyle & SS_TYPEMASK) == SS_ICON)
        return;
    setText((m_dwStyle & SS_NOPREFIX) != 0 ? text : StripPrefixes(text));
}

ComboBoxWidget::ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QComboBox>(nID, dwStyle, dwExStyle, parent)
{
    setEditable(false);
    setFocusPolicy(TabFocus(dwStyle));
    // activated is the user's change; setCurrentIndex never emits it.
    QObject::connect(this, &QComboBox::activated, this, [this] { NotifyParent(CBN_SELCHANGE); });
}

LRESULT ComboBoxWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const int count = this->count();
    // Going through the signed INT_PTR lets a position of -1, passed as a huge unsigned value,
    // come out as -1 again.
    const int pos = static_cast<int>(static_cast<INT_PTR>(wParam));
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (nMsg) {
    case CB_RESETCONTENT:
        clear();
        return 0;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        if (text == nullptr)
            return CB_ERR;
        const QString item = ToQString(text);
        int at = count;
        if (nMsg == CB_INSERTSTRING) {
            // Only an explicit position: never sorted, whatever the style says.
            if (pos != -1 && (pos < 0 || pos > count))
                return CB_ERR;
            if (pos != -1)
                at = pos;
        } else if ((m_dwStyle & CBS_SORT) != 0) {
            // Goes past items that compare equal, so a new one lands after them: adding "alpha" to
            // "Alpha", "beta" returns position 1. This relies on the items already being in order.
            at = 0;
            while (at < count && QString::compare(itemText(at), item, Qt::CaseInsensitive) <= 0)
                ++at;
        }
        // Has to be read before the insertion, which may change it.
        const int selected = currentIndex();
        insertItem(at, item);
        // Qt selects the first item put into an empty list; a list keeps no
        // selection until one is set.
        if (selected < 0)
            setCurrentIndex(-1);
        return at;
    }
    case CB_SETCURSEL:
        // A position of -1 is the usual way to clear the selection; it returns CB_ERR too, so that
        // result does not always mean failure.
        if (pos < 0 || pos >= count) {
            setCurrentIndex(-1);
            return CB_ERR;
        }
        setCurrentIndex(pos);
        return pos;
    case CB_GETCURSEL:
        return currentIndex() < 0 ? CB_ERR : currentIndex();
    case CB_GETCOUNT:
        return count;
    case CB_GETLBTEXTLEN:
        if (pos < 0 || pos >= count)
            return CB_ERR;
        // Counts the encoded bytes, not the QString's characters, and leaves out the terminating
        // zero that CB_GETLBTEXT copies as well.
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

// --- OwnerDrawWidget ------------------------------------------------------

OwnerDrawWidget::OwnerDrawWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QWidget>(nID, dwStyle, dwExStyle, parent)
    , m_bEnabled((dwStyle & WS_DISABLED) == 0)
{
    setFocusPolicy(Qt::NoFocus);
}

// A widget with both extended styles gets both widths added on each side. PaintFrame must draw
// exactly this much, or the frame and client area no longer meet.
QMargins OwnerDrawWidget::NonClientMargins() const
{
    int width = 0;
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0)
        width += kModalFrameWidth;
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        width += kClientEdgeWidth;
    return QMargins(width, width, width, width);
}

void OwnerDrawWidget::SetAccessibleText(const QString& text)
{
    // Unchanged text raises no events, so assistive tools are not told the same thing again.
    if (text == m_strAccessibleText)
        return;
    // The update event needs the old text beside the new, and the member must hold the new one
    // before the events go out.
    const QString previous = std::exchange(m_strAccessibleText, text);
    QAccessibleTextUpdateEvent textEvent(this, 0, previous, text);
    QAccessible::updateAccessibility(&textEvent);
    QAccessibleEvent nameEvent(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameEvent);
}

LRESULT OwnerDrawWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_VSCROLL)
        return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
    const int page = std::max(m_nLineHeight, m_nViewHeight - m_nLineHeight);
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        SetScrollOffset(m_nOffset - m_nLineHeight);
        break;
    case SB_LINEDOWN:
        SetScrollOffset(m_nOffset + m_nLineHeight);
        break;
    case SB_PAGEUP:
        SetScrollOffset(m_nOffset - page);
        break;
    case SB_PAGEDOWN:
        SetScrollOffset(m_nOffset + page);
        break;
    case SB_TOP:
        SetScrollOffset(0);
        break;
    case SB_BOTTOM:
        SetScrollOffset(MaxOffset());
        break;
    // Other scroll codes, such as thumb tracking, change nothing; dragging is handled by the mouse
    // events below.
    default:
        break;
    }
    return 0;
}

int OwnerDrawWidget::MaxOffset() const
{
    return std::max(0, m_nContentHeight - m_nViewHeight);
}

void OwnerDrawWidget::SetScrollContent(int nContentHeight, int nViewHeight)
{
    const bool wasVisible = IsScrollBarVisible();
    m_nContentHeight = std::max(0, nContentHeight);
    m_nViewHeight = std::max(0, nViewHeight);
    // Content that shrinks pulls the offset back: with a view of 200 and an offset of 300, a
    // content height of 350 leaves 150.
    const int clamped = std::clamp(m_nOffset, 0, MaxOffset());
    // Repaints only if the offset or the bar's visibility changed, so reporting the same sizes
    // again, even from a paint, does not cause another paint.
    if (clamped != m_nOffset || wasVisible != IsScrollBarVisible()) {
        m_nOffset = clamped;
        Invalidate(nullptr);
    }
}

void OwnerDrawWidget::SetScrollOffset(int nOffset)
{
    const int clamped = std::clamp(nOffset, 0, MaxOffset());
    // Scrolling further at either end stops here and costs no repaint.
    if (clamped == m_nOffset)
        return;
    m_nOffset = clamped;
    Invalidate(nullptr);
}

QRect OwnerDrawWidget::TrackRect() const
{
    const QMargins margins = NonClientMargins();
    // Moves the client rectangle into the widget's own coordinates, which the painter and mouse
    // events use.
    const QRect client = ClientRect().translated(margins.left(), margins.top());
    // QRect::right() is the last column inside the rectangle, hence the + 1: the track takes the
    // client area's last kScrollBarWidth columns.
    return QRect(client.right() + 1 - kScrollBarWidth, client.top(), kScrollBarWidth, client.height());
}

QRect OwnerDrawWidget::ThumbRect() const
{
    const QRect track = TrackRect();
    // Nothing to scroll: the thumb fills the track, and the divisions below never meet a zero.
    if (m_nContentHeight <= 0 || MaxOffset() == 0)
        return track;
    // The thumb is to the track as the view is to the content. With track 200, view 100, content
    // 400 and offset 150, the height is 50 (if kMinThumbHeight allows) and the top lies (200 - 50)
    // * 150 / 300 = 75 below the track's.
    const int height = std::clamp(track.height() * m_nViewHeight / m_nContentHeight, kMinThumbHeight, track.height());
    const int top = track.top() + (track.height() - height) * m_nOffset / MaxOffset();
    return QRect(track.left(), top, track.width(), height);
}

void OwnerDrawWidget::PaintFrame(QPainter& painter) const
{
    QRect area = rect();
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0) {
        // A raised panel edge, then a line of the face colour inside it.
        qDrawWinPanel(&painter, area, palette(), false);
        area.adjust(kPanelEdgeWidth, kPanelEdgeWidth, -kPanelEdgeWidth, -kPanelEdgeWidth);
        // Edge and face line together make up kModalFrameWidth, the width NonClientMargins
        // reserves; a client edge is then drawn inside them.
        const int face = kModalFrameWidth - kPanelEdgeWidth;
        painter.fillRect(area, palette().color(QPalette::Button));
        area.adjust(face, face, -face, -face);
    }
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        qDrawWinPanel(&painter, area, palette(), true);
}

void OwnerDrawWidget::PaintScrollBar(QPainter& painter) const
{
    painter.fillRect(TrackRect(), palette().color(QPalette::Midlight));
    painter.fillRect(ThumbRect().adjusted(kThumbInset, 0, -kThumbInset, 0), palette().color(QPalette::Mid));
}

void OwnerDrawWidget::paintEvent(QPaintEvent* event)
{
    if (!NonClientMargins().isNull()) {
        // Scoped so that this painter ends before RoutePaint: a widget can have just one active
        // painter at a time.
        QPainter painter(this);
        PaintFrame(painter);
    }
    RoutePaint(event);
    // Tested and drawn after RoutePaint, so the bar lies on top of the content and follows sizes
    // set during that paint.
    if (IsScrollBarVisible()) {
        QPainter painter(this);
        PaintScrollBar(painter);
    }
}

void OwnerDrawWidget::wheelEvent(QWheelEvent* event)
{
    if (!IsScrollBarVisible()) {
        event->ignore();
        return;
    }
    // Fine-grained wheels send parts of a notch, which add up here. If kWheelNotch is 120, two
    // deltas of 60 give no step, then one. Division and remainder both round toward zero, so
    // scrolling the other way works alike.
    m_nWheelRemainder += event->angleDelta().y();
    const int notches = m_nWheelRemainder / kWheelNotch;
    m_nWheelRemainder %= kWheelNotch;
    if (notches != 0)
        SetScrollOffset(m_nOffset - notches * kLinesPerWheelNotch * m_nLineHeight);
    event->accept();
}

void OwnerDrawWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!IsScrollBarVisible() || event->button() != Qt::LeftButton || !TrackRect().contains(pos)) {
        event->ignore();
        return;
    }
    const QRect thumb = ThumbRect();
    if (thumb.contains(pos)) {
        m_bDragging = true;
        m_nDragStartY = pos.y();
        // The drag is measured from this starting point, not from the previous move, so rounding
        // errors do not build up.
        m_nDragStartOffset = m_nOffset;
    } else {
        // A press beside the thumb moves by a full view, without the line of overlap that
        // SB_PAGEUP and SB_PAGEDOWN keep.
        SetScrollOffset(m_nOffset + (pos.y() < thumb.top() ? -m_nViewHeight : m_nViewHeight));
    }
    event->accept();
}

void OwnerDrawWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        event->ignore();
        return;
    }
    const int range = TrackRect().height() - ThumbRect().height();
    if (range > 0) {
        const int dy = event->position().toPoint().y() - m_nDragStartY;
        // The inverse of ThumbRect's mapping: with 150 pixels of free track and a largest offset
        // of 300, dragging 10 pixels scrolls by 20.
        SetScrollOffset(m_nDragStartOffset + dy * MaxOffset() / range);
    }
    event->accept();
}

void OwnerDrawWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        event->ignore();
        return;
    }
    m_bDragging = false;
    event->accept();
}

void OwnerDrawWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click; without this, rapid clicks
    // on the track would lose every other step.
    mousePressEvent(event);
}

} // namespace platform::detail
