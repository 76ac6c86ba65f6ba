#pragma once

#include <string>

#include "ui/CTextPanel.h"

// Control 1006: the day's scripture, bold and centred.
class CScripturePanel : public CTextPanel {
public:
    explicit CScripturePanel(const std::string& strScripture)
        : CTextPanel(PanelScripture, strScripture)
    {
    }
};
