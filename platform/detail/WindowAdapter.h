#pragma once

#include <QMargins>
#include <QPaintEvent>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>

#include "platform/Types.h"
#include "platform/detail/WindowPaint.h"

class CMenu;

namespace platform::detail {

class MessageReceiver;

// What every widget of the layer carries beside its Qt base: the control
// id and styles, the object that takes its messages, its text, and its
// painting. Messages sent to the window go to the receiver's message maps;
// what no handler takes comes back to DefaultProc, the window's own
// processing.
class WindowAdapter {
public:
    WindowAdapter(int nID, DWORD dwStyle, DWORD dwExStyle);
    WindowAdapter(const WindowAdapter&) = delete;
    WindowAdapter& operator=(const WindowAdapter&) = delete;
    virtual ~WindowAdapter();

    // The adapter of a widget of the layer, null for any other widget.
    static WindowAdapter* From(const QWidget* widget);

    virtual QWidget* Widget() = 0;
    const QWidget* Widget() const { return const_cast<WindowAdapter*>(this)->Widget(); }

    // Sends a message to the window: its receiver first, else the default.
    LRESULT Send(UINT nMsg, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam);

    // The object that stands for the window: the one attached to it, else
    // the one kept for it; null before either.
    MessageReceiver* Receiver() const;
    // The object that takes the window's messages (SubclassDlgItem, a
    // dialog's own); null detaches it.
    void Attach(MessageReceiver* pReceiver) { m_pReceiver = pReceiver; }
    bool HasOwnReceiver() const { return m_pReceiver != nullptr; }
    // Kept while the window lives, for a window that nothing is attached to.
    void KeepStandIn(std::unique_ptr<MessageReceiver> pStandIn);

    virtual void SetText(const QString& text) { m_strText = text; }
    virtual QString Text() const { return m_strText; }
    // What assistive technology reads for the window: by default its name,
    // in place of the one Qt takes from its caption.
    virtual void SetAccessibleText(const QString& text) { Widget()->setAccessibleName(text); }
    virtual QString AccessibleText() const { return Widget()->accessibleName(); }

    // The border that the window draws around its client area.
    virtual QMargins NonClientMargins() const { return {}; }
    // The client area, in client coordinates (origin 0,0).
    QRect ClientRect() const;

    // Windows that are disabled by style but must still scroll keep a flag of
    // their own instead of Qt's enabled state.
    virtual bool IsEnabledWindow() const { return Widget()->isEnabled(); }
    virtual void SetEnabledWindow(bool bEnable) { Widget()->setEnabled(bEnable); }

    // Null for a window without a system menu; bRevert restores the
    // standard one and returns null.
    virtual CMenu* SystemMenu(bool /*bRevert*/) { return nullptr; }

    void Invalidate(const QRect* clientRect);
    bool UpdateRegion(QRect* bounds) const;
    HDC BeginPaint();
    void EndPaint() { m_paint.End(); }

    // Sends a notification (BN_CLICKED, CBN_SELCHANGE) to the parent window.
    void NotifyParent(UINT nCode);

    int m_nID;
    DWORD m_dwStyle;
    DWORD m_dwExStyle;

protected:
    // Routes a paint event as WM_PAINT; the default processing paints as the
    // Qt base class does.
    void RoutePaint(QPaintEvent* event);
    virtual void BasePaint(QPaintEvent* /*event*/) { }

private:
    MessageReceiver* m_pReceiver = nullptr;
    std::unique_ptr<MessageReceiver> m_pStandIn;
    QString m_strText;
    WindowPaint m_paint;
};

// The object name of the control with that id: its dialog finds it among
// its children by that name, as Qt finds a child.
QString ControlName(int nID);

// What a control's WS_TABSTOP style asks of Qt: Tab reaches it, or only a click.
Qt::FocusPolicy TabFocusPolicy(DWORD dwStyle);

// A Qt widget class with the adapter mixed in.
template<class QtBase>
class HostedWidget
    : public QtBase
    , public WindowAdapter {
public:
    template<class... Args>
    HostedWidget(int nID, DWORD dwStyle, DWORD dwExStyle, Args&&... args)
        : QtBase(std::forward<Args>(args)...)
        , WindowAdapter(nID, dwStyle, dwExStyle)
    {
        this->setObjectName(ControlName(nID));
    }

    QWidget* Widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override { RoutePaint(event); }
    void BasePaint(QPaintEvent* event) override { QtBase::paintEvent(event); }
};

} // namespace platform::detail
