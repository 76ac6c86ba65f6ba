#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// An owner-drawn button: paints nothing of its own but its border, and
// offers its owner a vertical scroll offset, driven by the mouse wheel and by
// a bar shown only while the content does not fit. The offset stands on a
// whole number of lines, or at the end, so that the view starts with a whole
// line; a move by the wheel or a page keeps a line of what was in view. It
// never takes the focus and ignores clicks outside the bar. Assistive
// technology sees it as static text: the text its owner says it paints.
class OwnerDrawWidget : public HostedWidget<QWidget> {
public:
    // The bar's track and thumb, drawn on the owner's white panel: the thumb
    // stands out from both by more than 3:1, the track from the panel too.
    static constexpr QRgb kTrackColour = 0xFFC8C8C8;
    static constexpr QRgb kThumbColour = 0xFF5F5F5F;
    static constexpr int kDefaultLineHeight = 16;
    static constexpr int kLinesPerWheelNotch = 3;
    static constexpr int kWheelNotch = 120;
    static constexpr int kThumbInset = 1;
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
    // The whole lines of the view less one, and at least one.
    int Page() const;
    // The offset nearest nOffset that starts the view on a whole line, or
    // the end, which ends it with the last line.
    int Reachable(int nOffset) const;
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
