#pragma once

#include <string>

#include "ui/CTextPanel.h"

// Control 1006: the day's scripture, bold and centred.
class CScripturePanel : public CTextPanel {
public:
    CScripturePanel(CPanelPainter& painter, const std::string& strScripture)
        : CTextPanel(painter, PanelScripture, strScripture)
    {
    }
};
