#pragma once

#include <QPoint>
#include <memory>

class CMenu;
class QWidget;

namespace platform::detail {

// A window's system menu: the standard items Move and Close and what the
// program appends. Shown as a pop-up menu, whose choice reaches the window
// as WM_SYSCOMMAND once the menu has closed.
class SystemMenu {
public:
    SystemMenu();
    ~SystemMenu();
    SystemMenu(const SystemMenu&) = delete;
    SystemMenu& operator=(const SystemMenu&) = delete;

    // The window's own menu, made with the standard items when first asked for.
    CMenu* Menu();
    // Back to the standard items.
    void Reset();
    void Show(QWidget* window, const QPoint& globalPos);

private:
    std::unique_ptr<CMenu> m_pMenu;
};

} // namespace platform::detail
