/*
 * Gives assistive technology the dialog's children in reading order rather than in the order they
 * were made. The three overrides work from ReadingOrder, which is computed anew at each call, so a
 * control that is shown, hidden or moved in the tab order changes the count and the indexes at
 * once.
 */
#include "platform/detail/DialogAccessible.h"

#include <QWidget>
#include <algorithm>

#include "platform/detail/DialogWidget.h"

namespace platform::detail {
namespace {

bool TakesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

bool IsShown(const QWidget* widget)
{
    // Asks about the child's own hiding, so the answer holds before the dialog itself is on
    // screen.
    return widget->isVisibleTo(widget->parentWidget());
}

// Shown, reached by no Tab, and with a name to read.
bool IsText(QWidget* widget)
{
    if (!IsShown(widget) || TakesTab(widget))
        return false;
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr && !iface->text(QAccessible::Name).isEmpty();
}

} // namespace

DialogAccessible::DialogAccessible(DialogWidget* dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog)
{
}

QList<QWidget*> DialogAccessible::ReadingOrder() const
{
    QList<QWidget*> texts;
    QList<QWidget*> rest;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        // A shown control that takes Tab goes into neither list here, because the focus chain adds
        // it below.
        if (IsText(child)) {
            texts.append(child);
        } else if (!IsShown(child) || !TakesTab(child)) {
            rest.append(child);
        }
    }
    // Children at (50,10), (10,40) and (10,10) come out as (10,10), (50,10), (10,40).
    std::stable_sort(texts.begin(), texts.end(), [](const QWidget* first, const QWidget* second) {
        const QPoint a = first->pos();
        const QPoint b = second->pos();
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    QList<QWidget*> order = texts;
    // The focus chain holds the tab order the dialog was given.
    for (QWidget* next = widget()->nextInFocusChain(); next != widget(); next = next->nextInFocusChain()) {
        // The chain is a ring that also runs through grandchildren, which are passed over.
        if (next->parentWidget() == widget() && !next->isWindow() && IsShown(next) && TakesTab(next))
            order.append(next);
    }
    return order + rest;
}

int DialogAccessible::childCount() const
{
    return static_cast<int>(ReadingOrder().size());
}

QAccessibleInterface* DialogAccessible::child(int index) const
{
    const QList<QWidget*> order = ReadingOrder();
    if (index < 0 || index >= order.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(order.at(index));
}

int DialogAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    // A child missing from the order gives -1.
    return static_cast<int>(ReadingOrder().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace platform::detail
