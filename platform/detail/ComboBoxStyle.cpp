/*
 * Adjusts a base style for the layer's combo boxes by overriding one style hint and the box's
 * sub-rectangles, and passes the rest on. The rectangles come from ComboBoxWidget::PartsOf, fed
 * with the same widest label as the painting, so both agree on where the parts lie.
 */
#include "platform/detail/ComboBoxStyle.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/detail/ComboBoxWidget.h"

namespace platform::detail {

ComboBoxStyle* ComboBoxStyle::Create()
{
    // A proxy owns its base: it gets an instance of its own, never the
    // application's.
    return new ComboBoxStyle(QStyleFactory::create(QApplication::style()->name()));
}

ComboBoxStyle* ComboBoxStyle::Over(QStyle* base)
{
    return new ComboBoxStyle(base);
}

bool ComboBoxStyle::IsApplicationStyle()
{
    // This tests the outermost style; one wrapped inside another proxy does not count.
    return dynamic_cast<const ComboBoxStyle*>(QApplication::style()) != nullptr;
}

int ComboBoxStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ComboBoxStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    // The cast fails for a plain QComboBox or a null widget, which then get the base style's
    // geometry, as do the sub-controls not listed below.
    const auto* combo = dynamic_cast<const ComboBoxWidget*>(widget);
    if (control == CC_ComboBox && combo != nullptr && option != nullptr) {
        const ComboBoxWidget::Parts parts = ComboBoxWidget::PartsOf(option->rect, combo->WidestLabel());
        switch (subControl) {
        case SC_ComboBoxArrow:
            return parts.rcArrow;
        case SC_ComboBoxEditField:
            return parts.rcLabel;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

} // namespace platform::detail
