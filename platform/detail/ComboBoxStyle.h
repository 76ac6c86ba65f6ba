#pragma once

#include <QProxyStyle>

namespace platform::detail {

// The application's style as a combo box of the layer needs it: the list
// drops down below the box (not over it, as a menu would), and the parts of
// the closed box are where ComboBoxWidget draws them. Every other widget is
// drawn by the base style alone.
class ComboBoxStyle : public QProxyStyle {
public:
    // A style of the application style's kind for one combo box.
    static ComboBoxStyle* Create();
    // The style for the whole application, over base (which it owns).
    static ComboBoxStyle* Over(QStyle* base);
    // Whether the application's style is one: a box then needs none of its
    // own (a style of its own costs the box its list, made at once).
    static bool IsApplicationStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};

} // namespace platform::detail
