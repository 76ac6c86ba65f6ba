#pragma once

#include <QAccessibleWidget>
#include <QList>

class QWidget;

namespace platform::detail {

class DialogWidget;

// A dialog as assistive technology walks it: first what it shows to be read
// (static and owner-drawn text), top to bottom and then left to right, then
// the controls that Tab reaches, in their tab order, and last the rest
// (frames, pictures, hidden labels). The template's order, which is also
// the tab order, would put the panels among the buttons wherever they stand
// in it.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(DialogWidget* dialog);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> ReadingOrder() const;
};

} // namespace platform::detail
