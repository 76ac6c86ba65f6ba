/*
 * Turns a dialog template into a hidden DialogWidget with its controls. BuildDialog sets the font
 * first, since the dialog units are measured from it and the controls take it from their parent.
 * BuildControl then makes one control for each template item, and the tab order is chained as they
 * come.
 */
#include "platform/detail/DialogBuilder.h"

#include <QFontMetrics>
#include <QListView>

#include "platform/Constants.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/Accessibility.h"
#include "platform/detail/ComboBoxWidget.h"
#include "platform/detail/ControlStyle.h"
#include "platform/detail/DialogUnits.h"
#include "platform/detail/DialogWidget.h"
#include "platform/detail/DropListDelegate.h"
#include "platform/detail/FontResolver.h"
#include "platform/detail/GroupBoxWidget.h"
#include "platform/detail/IconImage.h"
#include "platform/detail/OwnerDrawWidget.h"
#include "platform/detail/PushButtonWidget.h"
#include "platform/detail/ScreenResolution.h"
#include "platform/detail/StaticWidget.h"
#include "platform/detail/TextCodec.h"

namespace platform::detail {
namespace {

constexpr int kPointsPerInch = 72;

// The template's font: its point size at the screen's resolution, rounded.
QFont DialogFont(const DialogTemplate& tpl)
{
    // For 8 points at 96 pixels per inch, (8 * 96 + 36) / 72 gives 11 pixels.
    const int pixels = MulDiv(tpl.nPointSize, ScreenLogPixelsY(), kPointsPerInch);
    return MakeFont(tpl.pszFaceName != nullptr ? tpl.pszFaceName : "MS Sans Serif", pixels);
}

// The widget is handed back twice, as its own type and as a WindowAdapter, so that BuildControl
// can finish each kind of control through one pointer. The dialog is its parent and deletes it.
template<class Widget> Widget* Make(const DialogItemTemplate& item, DialogWidget* dialog, WindowAdapter*& adapter)
{
    auto* widget = new Widget(item.nID, item.dwStyle, item.dwExStyle, dialog);
    adapter = widget;
    return widget;
}

QWidget* BuildControl(const DialogItemTemplate& item, const DialogBaseUnits& units, DialogWidget* dialog)
{
    // With a base width of 6 pixels, x 1 and cx 1 give edges at 2 and 3, so a width of 1, where
    // rounding cx alone would give 2.
    const QRect area = MapDialogUnits(units, item.x, item.y, item.cx, item.cy);
    const QString text = ToQString(item.pszText != nullptr ? item.pszText : "");
    QWidget* widget = nullptr;
    WindowAdapter* adapter = nullptr;
    switch (item.kind) {
    case ControlClass::Button:
        switch (item.dwStyle & BS_TYPEMASK) {
        case BS_GROUPBOX:
            widget = Make<GroupBoxWidget>(item, dialog, adapter);
            break;
        case BS_OWNERDRAW:
            widget = Make<OwnerDrawWidget>(item, dialog, adapter);
            break;
        // The other button types become push buttons, BS_DEFPUSHBUTTON included;
        // DialogWidget::DefaultButton later finds that one by its style bits.
        default:
            widget = Make<PushButtonWidget>(item, dialog, adapter);
            break;
        }
        widget->setGeometry(area);
        break;
    case ControlClass::Static: {
        auto* label = Make<StaticWidget>(item, dialog, adapter);
        widget = label;
        if ((item.dwStyle & SS_TYPEMASK) == SS_ICON) {
            // An icon static takes the icon's size, whatever the template says.
            const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
            // A null icon leaves the label without a picture but still at the icon's size.
            if (HICON icon = LoadIcon(item.nIconID))
                label->setPixmap(icon->pixmap.scaled(size));
            widget->setGeometry(QRect(area.topLeft(), size));
        } else {
            widget->setGeometry(area);
        }
        break;
    }
    case ControlClass::ComboBox: {
        auto* combo = Make<ComboBoxWidget>(item, dialog, adapter);
        widget = combo;
        // The box's parts are where the layer's style puts them: a box gets
        // one of its own while the application has another.
        if (!ControlStyle::IsApplicationStyle()) {
            ControlStyle* style = ControlStyle::Create();
            // QWidget::setStyle takes no ownership; as a child of the box the style is deleted
            // with it.
            style->setParent(combo);
            combo->setStyle(style);
        }
        // The template's height includes the dropped-down list.
        const int closedHeight = combo->sizeHint().height();
        const int itemHeight = DropListDelegate::RowHeight(QFontMetrics(combo->font()));
        // An area 100 pixels high with a closed box of 20 and rows of 16 shows (100 - 20) / 16 = 5
        // rows; a template too low for one row still gets one. The size hint depends on the style
        // and the font, so both must be in place before it is taken.
        combo->setMaxVisibleItems(std::max(1, (area.height() - closedHeight) / itemHeight));
        combo->SetListScrollBar((item.dwStyle & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        widget->setGeometry(QRect(area.topLeft(), QSize(area.width(), closedHeight)));
        break;
    }
    }
    adapter->SetText(text);
    if ((item.dwStyle & WS_DISABLED) != 0)
        adapter->SetEnabledWindow(false);
    return widget;
}

} // namespace

DialogWidget* BuildDialog(const DialogTemplate& tpl)
{
    InstallAccessibility();
    auto* dialog = new DialogWidget(tpl.dwStyle, tpl.dwExStyle);
    const QFont font = DialogFont(tpl);
    dialog->setFont(font);
    const DialogBaseUnits units = MeasureDialogBaseUnits(font);
    dialog->SetText(ToQString(tpl.pszCaption != nullptr ? tpl.pszCaption : ""));

    // No template has a sizing border: every dialog keeps its size.
    dialog->setFixedSize(MapDialogUnits(units, 0, 0, tpl.cx, tpl.cy).size());

    QWidget* previous = nullptr;
    for (const DialogItemTemplate& item : tpl.items) {
        QWidget* widget = BuildControl(item, units, dialog);
        // A control that takes no focus is stepped over, so that its neighbours are linked
        // directly.
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previous != nullptr)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // Must follow the loop: the key filter goes on the children that exist when this runs.
    dialog->WatchControls();
    return dialog;
}

} // namespace platform::detail
