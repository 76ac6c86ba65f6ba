#pragma once

#include <QProxyStyle>

namespace platform::detail {

// The application's style as the layer's controls need it: the list of a
// combo box drops down below the box (not over it, as a menu would), the
// parts of the closed box are where ComboBoxWidget puts them, and its field
// is white, as a list's is, where the base style greys it; a push
// button's focus frame holds its whole label, which a narrow button's does
// not in the base style. Everything else is the base style's.
class ControlStyle : public QProxyStyle {
public:
    // A style of the application style's kind for one control.
    static ControlStyle* Create();
    // The style for the whole application, over base (which it owns).
    static ControlStyle* Over(QStyle* base);
    // Whether the application's style is one: a control then needs none of
    // its own.
    static bool IsApplicationStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};

} // namespace platform::detail
