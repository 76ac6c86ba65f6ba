/*
 * Hands each key to QListView first and compares the current row before and after, so only a press
 * that moved it is reported.
 */
#include "platform/detail/DropListView.h"

#include <utility>

namespace platform::detail {

DropListView::DropListView(std::function<void(int)> onKeyMove)
    : m_onKeyMove(std::move(onKeyMove))
{
}

void DropListView::keyPressEvent(QKeyEvent* event)
{
    const int nBefore = currentIndex().row();
    QListView::keyPressEvent(event);
    const int nAfter = currentIndex().row();
    if (nAfter >= 0 && nAfter != nBefore)
        m_onKeyMove(nAfter);
}

} // namespace platform::detail
