#pragma once

#include "platform/CRect.h"
#include "ui/PanelKind.h"

class CDC;

// What a text panel hands its paint to: the main dialog, which knows the
// panels' fonts and margins.
class CPanelPainter {
public:
    // Paints the panel of that kind, whose client rectangle is rcPanel, into
    // the paint context pDC.
    virtual void PaintPanelText(CRect rcPanel, CDC* pDC, PanelKind kind) = 0;

protected:
    ~CPanelPainter() = default;
};
