#pragma once

#include <QString>
#include <QWidget>

#include "platform/detail/WindowAdapter.h"

class QScrollBar;

namespace platform::detail {

// An owner-drawn button: paints nothing of its own but its border, and
// offers its owner a vertical scroll offset, driven by the mouse wheel and by
// a scroll bar at the right edge of its client area, shown only while the
// content does not fit. The offset stands on a whole number of lines, or at
// the end, so that the view starts with a whole line; a move by the wheel or
// a page keeps a line of what was in view. It never takes the focus and
// ignores clicks outside the bar. Assistive technology sees it as static
// text: the text its owner says it paints.
class OwnerDrawWidget : public HostedWidget<QWidget> {
public:
    static constexpr int kDefaultLineHeight = 16;
    static constexpr int kLinesPerWheelNotch = 3;
    static constexpr int kWheelNotch = 120;
    static constexpr int kPanelEdgeWidth = 2; // what qDrawWinPanel draws
    static constexpr int kClientEdgeWidth = kPanelEdgeWidth;
    static constexpr int kModalFrameWidth = 3;

    OwnerDrawWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);

    QMargins NonClientMargins() const override;
    // The width of the bar: the system's scroll bar.
    static int ScrollBarWidth();

    // WM_VSCROLL moves the offset by a line, a page (the whole lines of the
    // view less one), or to the top or the end.
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    bool IsEnabledWindow() const override { return m_bEnabled; }
    void SetEnabledWindow(bool bEnable) override { m_bEnabled = bEnable; }

    void SetAccessibleText(const QString& text) override;
    QString AccessibleText() const override { return m_strAccessibleText; }

    void SetScrollContent(int nContentHeight, int nViewHeight);
    int ScrollOffset() const { return m_nOffset; }
    void SetScrollOffset(int nOffset);
    void SetLineHeight(int nPixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The wheel over the bar scrolls as it does over the rest of the panel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int MaxOffset() const;
    // The whole lines of the view less one, and at least one.
    int Page() const;
    // The offset nearest nOffset that starts the view on a whole line, or
    // the end, which ends it with the last line.
    int Reachable(int nOffset) const;
    // Where the user's use of the bar takes the offset, under the same rules
    // as the keys and the wheel.
    void OnBarAction(int nAction);
    // The bar's range, steps, position and place, from the content.
    void UpdateScrollBar();
    void PaintFrame();

    QScrollBar* m_pBar;
    bool m_bEnabled = true;
    QString m_strAccessibleText;
    int m_nContentHeight = 0;
    int m_nViewHeight = 0;
    int m_nOffset = 0;
    int m_nLineHeight = kDefaultLineHeight;
    int m_nWheelRemainder = 0;
};

} // namespace platform::detail
