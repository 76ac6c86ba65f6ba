/*
 * Changes how the base style lays out and paints combo boxes and push buttons, and passes the rest
 * on to it. Layout questions about a ComboBoxWidget are answered from ComboBoxWidget::PartsOf, so
 * that the arrow, the field and the focus frame come from one calculation. Painting works on a
 * copy of the style option: the part drawn here is switched off in the copy and the base style
 * draws what remains. No state is kept between calls.
 */
#include "platform/detail/ControlStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "platform/detail/ComboBoxWidget.h"

namespace platform::detail {
namespace {

// The focus frame stands a pixel clear of the label, and inside the
// button's two-pixel bevel and the frame of the default button.
constexpr int kFocusGap = 1;
constexpr int kButtonBorder = 3;

// Fills parts and returns its address for a ComboBoxWidget; for another widget, a null widget or a
// null option it returns null and leaves parts alone. The rectangle is the option's, not the
// widget's, so the parts lie in the coordinates being painted.
const ComboBoxWidget::Parts* PartsFor(const QStyleOption* option, const QWidget* widget, ComboBoxWidget::Parts& parts)
{
    const auto* combo = dynamic_cast<const ComboBoxWidget*>(widget);
    if (combo == nullptr || option == nullptr)
        return nullptr;
    parts = ComboBoxWidget::PartsOf(option->rect);
    return &parts;
}

} // namespace

ControlStyle* ControlStyle::Create()
{
    // A proxy owns its base: it gets an instance of its own, never the
    // application's.
    return new ControlStyle(QStyleFactory::create(QApplication::style()->name()));
}

ControlStyle* ControlStyle::Over(QStyle* base)
{
    return new ControlStyle(base);
}

// Looks at the outermost style: a ControlStyle that is the base of another proxy does not count.
bool ControlStyle::IsApplicationStyle()
{
    return dynamic_cast<const ControlStyle*>(QApplication::style()) != nullptr;
}

int ControlStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ControlStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    ComboBoxWidget::Parts parts;
    if (control == CC_ComboBox && PartsFor(option, widget, parts) != nullptr) {
        switch (subControl) {
        case SC_ComboBoxArrow:
            return parts.rcArrow;
        case SC_ComboBoxEditField:
            // The field the focus fills; the base style draws the label a
            // pixel inside it.
            return parts.rcFocus;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect ControlStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    ComboBoxWidget::Parts parts;
    if (element == SE_ComboBoxFocusRect && PartsFor(option, widget, parts) != nullptr)
        return parts.rcFocus;
    return QProxyStyle::subElementRect(element, option, widget);
}

void ControlStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr || !combo->frame || !combo->subControls.testFlag(SC_ComboBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    qDrawWinPanel(painter, combo->rect, combo->palette, true, &combo->palette.brush(QPalette::Base));
    QStyleOptionComboBox inside = *combo;
    // Keeps the base style from painting its own frame over the panel just drawn.
    inside.subControls &= ~SC_ComboBoxFrame;
    QProxyStyle::drawComplexControl(control, &inside, painter, widget);
}

void ControlStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || button == nullptr || !button->state.testFlag(State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The button without its focus frame, then the frame around its label.
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);

    const QRect contents = subElementRect(SE_PushButtonContents, button, widget);
    const QRect label
        = itemTextRect(button->fontMetrics, contents, Qt::AlignCenter | Qt::TextShowMnemonic, true, button->text);
    const QRect inside = button->rect.adjusted(kButtonBorder, kButtonBorder, -kButtonBorder, -kButtonBorder);
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*button);
    // The base style's frame is widened to hold the label and its gap, then cut at the border. In
    // a button 40 pixels wide, inside spans 3 to 36: a centred label at 4 to 35 grows to 3 to 36
    // and fits, while one at 2 to 37 grows to 1 to 38 and is cut back to 3 to 36.
    focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget)
                     .united(label.adjusted(-kFocusGap, -kFocusGap, kFocusGap, kFocusGap))
                     .intersected(inside);
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

} // namespace platform::detail
