#include "platform/detail/ComboBoxWidget.h"

#include <cstring>
#include <string>

#include "platform/Constants.h"
#include "platform/detail/TextCodec.h"

namespace platform::detail {

ComboBoxWidget::ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QComboBox>(nID, dwStyle, dwExStyle, parent)
{
    setEditable(false);
    setFocusPolicy(TabFocusPolicy(dwStyle));
    // activated is the user's change; setCurrentIndex never emits it.
    QObject::connect(this, &QComboBox::activated, this, [this] { NotifyParent(CBN_SELCHANGE); });
}

LRESULT ComboBoxWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const int count = this->count();
    const int pos = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (nMsg) {
    case CB_RESETCONTENT:
        clear();
        return 0;
    case CB_INSERTSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (text == nullptr || pos < 0 || pos > count)
            return CB_ERR;
        const int selected = currentIndex();
        insertItem(pos, ToQString(text));
        // Qt selects the first item put into an empty list; a list keeps no
        // selection until one is set.
        if (selected < 0)
            setCurrentIndex(-1);
        return pos;
    }
    case CB_SETCURSEL:
        if (pos < 0 || pos >= count) {
            setCurrentIndex(-1);
            return CB_ERR;
        }
        setCurrentIndex(pos);
        return pos;
    case CB_GETCURSEL:
        return currentIndex() < 0 ? CB_ERR : currentIndex();
    case CB_GETCOUNT:
        return count;
    case CB_GETLBTEXTLEN:
        if (pos < 0 || pos >= count)
            return CB_ERR;
        return static_cast<LRESULT>(FromQString(itemText(pos)).size());
    case CB_GETLBTEXT: {
        if (pos < 0 || pos >= count || lParam == 0)
            return CB_ERR;
        const std::string item = FromQString(itemText(pos));
        std::memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
        return static_cast<LRESULT>(item.size());
    }
    default:
        return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
    }
}

} // namespace platform::detail
