#pragma once

#include "platform/CButton.h"
#include "platform/CRect.h"
#include "ui/PanelKind.h"

// What the scripture and the comment panel share: an owner-drawn button of
// the main dialog whose paint is handed to the dialog's PaintPanelText. The
// panel keeps its client rectangle from its first paint on; the dialog has a
// fixed size, so the rectangle stays right.
class CTextPanel : public CButton {
public:
    explicit CTextPanel(PanelKind kind)
        : m_kind(kind)
    {
    }

    PanelKind GetKind() const { return m_kind; }

    BOOL m_bRectCached = FALSE;
    CRect m_rcPanel;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    PanelKind m_kind;
};
