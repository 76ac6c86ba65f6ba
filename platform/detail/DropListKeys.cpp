#include "platform/detail/DropListKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <utility>

namespace platform::detail {

DropListKeys::DropListKeys(QAbstractItemView* list, std::function<void(int)> onKeyMove)
    : QObject(list)
    , m_pList(list)
    , m_onKeyMove(std::move(onKeyMove))
{
    list->installEventFilter(this);
}

bool DropListKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_bDelivering)
        return false;
    // The press goes on to the box's own watch and the list from here, so
    // that the move it made is known once it is done.
    const int nBefore = m_pList->currentIndex().row();
    // What the key does may end the box, and this watch with it.
    const QPointer<DropListKeys> alive(this);
    m_bDelivering = true;
    QCoreApplication::sendEvent(watched, event);
    if (alive.isNull())
        return true;
    m_bDelivering = false;
    const int nAfter = m_pList->currentIndex().row();
    if (nAfter >= 0 && nAfter != nBefore)
        m_onKeyMove(nAfter);
    return true;
}

} // namespace platform::detail
