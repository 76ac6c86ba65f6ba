/*
 * Keeps a menu model, built on first use, and makes a new QMenu from its items for each showing. A
 * choice passes through the application's event queue to the window's adapter as WM_SYSCOMMAND.
 */
#include "platform/detail/SystemMenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "platform/CMenu.h"
#include "platform/Constants.h"
#include "platform/detail/TextCodec.h"
#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

SystemMenu::SystemMenu() = default;
SystemMenu::~SystemMenu() = default;

CMenu* SystemMenu::Menu()
{
    if (!m_pMenu)
        m_pMenu = std::make_unique<CMenu>(CMenu::StandardSystemMenu());
    return m_pMenu.get();
}

void SystemMenu::Reset()
{
    // Pointers from earlier Menu() calls end here; the next call builds a new menu.
    m_pMenu.reset();
}

void SystemMenu::Show(QWidget* window, const QPoint& globalPos)
{
    auto* menu = new QMenu(window);
    // popup() returns at once, so the menu has to outlive this call.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMenu::Item& item : Menu()->Items()) {
        if ((item.nFlags & MF_SEPARATOR) != 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(ToQString(item.strText));
        const UINT id = item.nID;
        // The window may be destroyed before the queued call runs; the pointer then reads null and
        // the command is dropped.
        QPointer<QWidget> target(window);
        QObject::connect(action, &QAction::triggered, menu, [target, id] {
            // After the menu has closed, so that a command that opens a dialog
            // does not run inside the menu's own handling.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [target, id] {
                    if (WindowAdapter* adapter = target ? WindowAdapter::From(target.data()) : nullptr)
                        adapter->Send(WM_SYSCOMMAND, id, 0);
                },
                Qt::QueuedConnection);
        });
    }
    menu->popup(globalPos);
}

} // namespace platform::detail
