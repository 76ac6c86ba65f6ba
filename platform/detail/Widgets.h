#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// The dialog window. It turns Qt's keys and close requests into the
// dialog's messages: Enter presses the focused push button, else the
// default one; Esc, Close and Alt+F4 end with IDCANCEL; F1 issues ID_HELP; Alt+Space
// and a right click on the background open the system menu.
class DialogWidget : public HostedWidget<QDialog> {
public:
    DialogWidget(DWORD dwStyle, DWORD dwExStyle, QWidget* owner);
    ~DialogWidget() override;

    QWidget* Owner() const override { return m_owner.data(); }
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void SetText(const QString& text) override;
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

    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_initialFocus;
    bool m_bEnabled = true;
};

class PushButtonWidget : public HostedWidget<QPushButton> {
public:
    PushButtonWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    void SetText(const QString& text) override { setText(text); }
    QString Text() const override { return text(); }
};

class GroupBoxWidget : public HostedWidget<QGroupBox> {
public:
    GroupBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    void SetText(const QString& text) override { setTitle(text); }
    QString Text() const override { return title(); }
};

class StaticWidget : public HostedWidget<QLabel> {
public:
    StaticWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    void SetText(const QString& text) override;
    QString Text() const override { return m_strText; }

private:
    QString m_strText;
};

// A drop-down list. The CB_ messages work on its list; only the user's own
// changes of the selection send CBN_SELCHANGE.
class ComboBoxWidget : public HostedWidget<QComboBox> {
public:
    ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
};

// An owner-drawn button: paints nothing of its own but its border, and
// offers its owner a vertical scroll offset, driven by the mouse wheel and by
// a thin bar shown only while the content does not fit. It never takes the
// focus and ignores clicks outside the bar. Assistive technology sees it
// as static text: the text its owner says it paints.
class OwnerDrawWidget : public HostedWidget<QWidget> {
public:
    static constexpr int kScrollBarWidth = 6;
    static constexpr int kMinThumbHeight = 12;
    static constexpr int kDefaultLineHeight = 16;
    static constexpr int kLinesPerWheelNotch = 3;
    static constexpr int kWheelNotch = 120;
    static constexpr int kThumbInset = 1;
    static constexpr int kPanelEdgeWidth = 2; // what qDrawWinPanel draws
    static constexpr int kClientEdgeWidth = kPanelEdgeWidth;
    static constexpr int kModalFrameWidth = 3;

    OwnerDrawWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);

    QMargins NonClientMargins() const override;
    // WM_VSCROLL moves the offset by a line, a page (the view less a line),
    // or to the top or the end.
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    bool IsEnabledWindow() const override { return m_bEnabled; }
    void SetEnabledWindow(bool bEnable) override { m_bEnabled = bEnable; }

    void SetAccessibleText(const QString& text) override;
    QString AccessibleText() const override { return m_strAccessibleText; }

    void SetScrollContent(int nContentHeight, int nViewHeight);
    int ScrollOffset() const { return m_nOffset; }
    void SetScrollOffset(int nOffset);
    void SetLineHeight(int nPixels) { m_nLineHeight = nPixels > 0 ? nPixels : kDefaultLineHeight; }
    bool IsScrollBarVisible() const { return m_nContentHeight > m_nViewHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int MaxOffset() const;
    QRect TrackRect() const; // in widget coordinates
    QRect ThumbRect() const;
    void PaintFrame(QPainter& painter) const;
    void PaintScrollBar(QPainter& painter) const;

    bool m_bEnabled = true;
    QString m_strAccessibleText;
    int m_nContentHeight = 0;
    int m_nViewHeight = 0;
    int m_nOffset = 0;
    int m_nLineHeight = kDefaultLineHeight;
    int m_nWheelRemainder = 0;
    bool m_bDragging = false;
    int m_nDragStartY = 0;
    int m_nDragStartOffset = 0;
};

} // namespace platform::detail
