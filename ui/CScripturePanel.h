#pragma once

#include "ui/CTextPanel.h"

// Control 1006: the day's scripture, bold and centred.
class CScripturePanel : public CTextPanel {
public:
    CScripturePanel()
        : CTextPanel(PanelScripture)
    {
    }
};
