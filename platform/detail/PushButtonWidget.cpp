/*
 * Sets up a push button from its style bits and passes its clicks to the parent.
 */
#include "platform/detail/PushButtonWidget.h"

#include "platform/Constants.h"

namespace platform::detail {

PushButtonWidget::PushButtonWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QPushButton>(nID, dwStyle, dwExStyle, parent)
{
    setAutoDefault(true);
    // The button type is a number, not a flag, so it is masked and compared whole.
    setDefault((dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    setFocusPolicy(TabFocusPolicy(dwStyle));
    QObject::connect(this, &QPushButton::clicked, this, [this] { NotifyParent(BN_CLICKED); });
}

} // namespace platform::detail
