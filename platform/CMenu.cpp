/*
 * Fills menus item by item and puts together the standard system menu.
 */
#include "platform/CMenu.h"

#include "platform/Constants.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem)
{
    Item item;
    item.nFlags = nFlags;
    // A separator ignores the id and text given; any other item without text is refused and the
    // list stays unchanged.
    if ((nFlags & MF_SEPARATOR) == 0) {
        if (lpszNewItem == nullptr)
            return FALSE;
        item.nID = static_cast<UINT>(nIDNewItem);
        item.strText = lpszNewItem;
    }
    m_items.push_back(std::move(item));
    return TRUE;
}

CMenu CMenu::StandardSystemMenu()
{
    CMenu menu;
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    return menu;
}
