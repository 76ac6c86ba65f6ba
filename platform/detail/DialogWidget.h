#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/detail/SystemMenu.h"
#include "platform/detail/WindowAdapter.h"

class QPushButton;

namespace platform::detail {

// The dialog window. It turns Qt's keys and close requests into the
// dialog's messages: Enter presses the focused push button, else the
// default one; Esc, Close and Alt+F4 end with IDCANCEL; F1 issues ID_HELP;
// Alt+Space, Shift+F10, the Menu key and a right click on the background
// open the system menu (WS_SYSMENU) at the dialog's top left or at the
// mouse. It carries the window's icons (WM_SETICON) and paints the
// background of its minimised icon (WM_ICONERASEBKGND).
class DialogWidget : public HostedWidget<QDialog> {
public:
    DialogWidget(DWORD dwStyle, DWORD dwExStyle);
    ~DialogWidget() override;

    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    CMenu* SystemMenu(bool bRevert) override;
    void SetText(const QString& text) override { setWindowTitle(text); }
    QString Text() const override { return windowTitle(); }
    // A disabled dialog takes no input but keeps its look, as its controls
    // are not disabled one by one.
    bool IsEnabledWindow() const override { return m_bEnabled; }
    void SetEnabledWindow(bool bEnable) override { m_bEnabled = bEnable; }

    // The controls are built; key handling covers them from now on.
    void WatchControls();
    // The widget to focus when the dialog is shown.
    void SetInitialFocus(QWidget* widget) { m_initialFocus = widget; }

    void reject() override;
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool HandleKey(QKeyEvent* event);
    // Offers the key to the dialog's PreTranslateMessage; true if it took it.
    bool PreTranslateKey(QKeyEvent* event, QObject* target);
    QPushButton* DefaultButton() const;
    void ShowSystemMenu(const QPoint& globalPos);
    // Sets the icon of the kind given (ICON_BIG, ICON_SMALL); returns the one
    // it replaces.
    HICON SetIcon(WPARAM kind, HICON icon);
    void EraseIconBackground(HDC hdc);

    QPointer<QWidget> m_initialFocus;
    bool m_bEnabled = true;
    detail::SystemMenu m_systemMenu;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;
};

} // namespace platform::detail
