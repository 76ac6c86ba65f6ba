#include "platform/detail/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>

#include "platform/detail/DialogAccessible.h"
#include "platform/detail/DialogWidget.h"
#include "platform/detail/OwnerDrawWidget.h"

namespace platform::detail {
namespace {

// An owner-drawn button as assistive technology sees it: read-only static
// text that never takes the focus, whatever the window system's own
// enabled state says.
class OwnerDrawAccessible
    : public QAccessibleWidget
    , public QAccessibleTextInterface {
public:
    explicit OwnerDrawAccessible(OwnerDrawWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return !widget()->accessibleName().isEmpty() ? widget()->accessibleName() : Caption();
        case QAccessible::Description:
        case QAccessible::Value:
            return Content();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.readOnly = true;
        result.focusable = false;
        result.disabled = false;
        return result;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: the whole text, with no caret and no selection.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override { }
    void removeSelection(int /*selectionIndex*/) override { }
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString content = Content();
        const int start = std::clamp(startOffset, 0, static_cast<int>(content.size()));
        const int end = std::clamp(endOffset, start, static_cast<int>(content.size()));
        return content.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Content().size()); }
    // Where each character lies is known only to the owner's paint.
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override { }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString Content() const { return static_cast<const OwnerDrawWidget*>(widget())->AccessibleText(); }
    // The template's caption, which an owner-drawn button never draws.
    QString Caption() const { return static_cast<const OwnerDrawWidget*>(widget())->Text(); }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    // The layer's widgets carry no meta-object of their own, so the class
    // name says only "QWidget": ask the object itself.
    if (auto* widget = dynamic_cast<OwnerDrawWidget*>(object))
        return new OwnerDrawAccessible(widget);
    if (auto* dialog = dynamic_cast<DialogWidget*>(object))
        return new DialogAccessible(dialog);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace platform::detail
