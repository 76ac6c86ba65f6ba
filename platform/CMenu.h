#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// A menu as a list of items; a window's system menu is one of these, shown
// as a pop-up when the user opens it.
class CMenu {
public:
    struct Item {
        UINT nFlags = 0;
        UINT nID = 0;
        std::string strText;
    };

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
    // A separator has the id 0 and no text.
    const std::vector<Item>& Items() const { return m_items; }

    // A system menu with the standard items Move and Close.
    static CMenu StandardSystemMenu();

private:
    std::vector<Item> m_items;
};
