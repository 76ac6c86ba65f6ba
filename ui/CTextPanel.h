#pragma once

#include <string>
#include <vector>

#include "platform/CButton.h"
#include "platform/CRect.h"
#include "platform/Types.h"
#include "ui/CPanelPainter.h"
#include "ui/PanelKind.h"

class CDC;

// What the scripture and the comment panel share: an owner-drawn button of
// the main dialog that shows one of the day viewer's texts, and whose paint
// is handed to its painter's PaintPanelText. The panel keeps what is its
// own: its client rectangle from its first paint on (the dialog has a fixed
// size, so the rectangle stays right), its text size for the session, where
// its text is scrolled to, and what assistive technology reads of it.
class CTextPanel : public CButton {
public:
    // The text size in tenths of a point; nothing keeps it beyond the run.
    static constexpr int kNormalTextTenths = 100;
    static constexpr int kSmallestTextTenths = 60;
    static constexpr int kLargestTextTenths = 240;
    static constexpr int kTextStepTenths = 10;

    // strText is the viewer's text that the panel shows; it and the painter
    // must outlive the panel.
    CTextPanel(CPanelPainter& painter, PanelKind kind, const std::string& strText);

    // The next paint that has something to paint reads the rectangle anew.
    void ClearRectCache() { m_bRectCached = FALSE; }
    // Another text: the panel starts at its top, repaints and reads as it.
    void Refresh();
    // Tells assistive technology the text the panel shows now.
    void UpdateAccessibleText();

    int GetTextTenths() const { return m_nTextTenths; }
    // Kept between the smallest and the largest size. The line read stays:
    // the character at the top of the view is on the top line after, or in
    // the last view where the text ends before a view below it would.
    void SetTextTenths(int nTenths);

    // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP or SB_BOTTOM, for
    // keys of the dialog's: the panel itself never takes the focus.
    void Scroll(UINT nRequest);
    // Draws the text in rcText, in the font selected into pDC. A text taller
    // than the rectangle scrolls: the bar then takes the right edge, the view
    // ends at the last whole line that fits, and the text is drawn shifted by
    // the scroll offset, clipped to the view.
    void DrawScrolledText(CDC* pDC, CRect rcText, UINT nFormat);

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kNoCharacter = -1;

    // Whether the text looks taller than rcText before it is laid out.
    bool LooksTaller(const CRect& rcText, const TEXTMETRIC& metrics) const;
    // Whether the text needs the bar: its layout at the whole width, whose
    // line starts it keeps, is taller than rcText.
    void FindScrollBar(CDC* pDC, const CRect& rcText, UINT nFormat);
    // The part of rcText the text is seen in: all of it, or beside the bar
    // and as high as its whole lines.
    CRect ViewRect(CRect rcText) const;
    // Draws the text scrolled into the view; its whole height.
    int DrawInView(CDC* pDC, const CRect& rcView, UINT nFormat);

    CPanelPainter& m_painter;
    PanelKind m_kind;
    const std::string& m_strText;
    BOOL m_bRectCached = FALSE;
    CRect m_rcPanel;
    int m_nTextTenths = kNormalTextTenths;
    // Where each line of the last paint starts in the text, and how high
    // its lines were: what a change of size finds the line read in.
    std::vector<int> m_aLineStarts;
    int m_nLineHeight = 0;
    // The character that the next paint puts on the top line.
    int m_nKeepCharacter = kNoCharacter;
    // The text is taller than the panel: the bar takes the right edge.
    bool m_bScrollBar = false;
};
