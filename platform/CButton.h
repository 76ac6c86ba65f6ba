#pragma once

#include "platform/CWnd.h"

// A button of a dialog. Attached to an owner-drawn button (BS_OWNERDRAW),
// it also reaches the vertical scroll offset the layer keeps for such
// controls: the owner reports how tall its content is, the user moves the
// offset with the mouse wheel or the bar, and the owner paints shifted by
// it. The offset stands on a whole number of lines of the height the owner
// gives, or at the end. The bar is the system's scroll bar: its arrows, its
// track and its thumb move the offset under the same rules. The scroll calls
// do nothing on other buttons.
// WM_VSCROLL with SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP or
// SB_BOTTOM moves the offset as the keys of a scroll bar would.
class CButton : public CWnd {
public:
    // The bar shows while nContentHeight exceeds nViewHeight (both in pixels);
    // the offset is kept within 0 and their difference.
    void SetScrollContent(int nContentHeight, int nViewHeight);
    int GetScrollOffset() const;
    void SetScrollOffset(int nOffset);
    // One notch of the mouse wheel scrolls three lines of this height, or a
    // page (the whole lines of the view less one) where that is less.
    void SetScrollLineHeight(int nPixels);
    // The bar covers this many pixels at the right edge of the client area:
    // the system's scroll-bar width, SM_CXVSCROLL.
    static int GetScrollBarWidth();
};
