#pragma once

#include <string>

#include "ui/CTextPanel.h"

// Control 1005: the day's comment, or the load error text, left-aligned.
class CCommentPanel : public CTextPanel {
public:
    CCommentPanel(CPanelPainter& painter, const std::string& strComment)
        : CTextPanel(painter, PanelComment, strComment)
    {
    }
};
