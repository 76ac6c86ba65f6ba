#pragma once

#include <QMargins>
#include <QPainter>
#include <QPaintEvent>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>

#include "platform/CRect.h"
#include "platform/Types.h"

class CMenu;
class CWnd;
struct PAINTSTRUCT;

namespace platform::detail {

// What every widget of the layer carries beside its Qt base: the control
// id and styles, the CWnd objects that stand for it, and the paint state.
// Messages sent to the window go to the receiver's WindowProc; what no
// handler takes comes back to DefaultProc, the window's own processing.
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

    // The object that stands for this window: the one attached by
    // SubclassDlgItem or a dialog's own, else one the layer keeps.
    CWnd* Receiver();
    void SetReceiver(CWnd* pWnd);
    bool HasOwnReceiver() const { return m_pReceiver != nullptr && m_pReceiver != m_pWrapper.get(); }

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

    void Invalidate(const QRect* clientRect);
    bool UpdateRegion(QRect* bounds) const;
    HDC BeginPaint(PAINTSTRUCT* ps);
    void EndPaint();

    // Null for a window without WS_SYSMENU.
    CMenu* SystemMenu();
    void ResetSystemMenu();
    void ShowSystemMenu(const QPoint& globalPos);

    // Sends a notification (BN_CLICKED, CBN_SELCHANGE) to the parent window.
    void NotifyParent(UINT nCode);

    int m_nID;
    DWORD m_dwStyle;
    DWORD m_dwExStyle;

protected:
    // Each widget of the layer is known by its adapter from its making to its
    // end, so that From is a look-up, not a cast across the class tree: it
    // runs for every message sent.
    static void Enrol(const QWidget* widget, WindowAdapter* adapter);
    static void Withdraw(const QWidget* widget);

    // Routes a paint event as WM_PAINT; the default processing paints as the
    // Qt base class does.
    void RoutePaint(QPaintEvent* event);
    virtual void BasePaint(QPaintEvent* /*event*/) { }

private:
    CWnd* m_pReceiver = nullptr;
    std::unique_ptr<CWnd> m_pWrapper;
    QString m_strText;
    QPaintEvent* m_pPaintEvent = nullptr;
    QRegion m_rgnUpdate;
    bool m_bInvalid = false;
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<DeviceContext> m_pDC;
    std::unique_ptr<CMenu> m_pSystemMenu;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;
};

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
        Enrol(this, this);
    }
    ~HostedWidget() override { Withdraw(this); }
    HostedWidget(const HostedWidget&) = delete;
    HostedWidget& operator=(const HostedWidget&) = delete;

    QWidget* Widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override { RoutePaint(event); }
    void BasePaint(QPaintEvent* event) override { QtBase::paintEvent(event); }
};

} // namespace platform::detail
