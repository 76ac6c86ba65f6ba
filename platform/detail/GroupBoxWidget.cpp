/*
 * Sets up a group box that takes the focus from neither Tab nor a click.
 */
#include "platform/detail/GroupBoxWidget.h"

namespace platform::detail {

GroupBoxWidget::GroupBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QGroupBox>(nID, dwStyle, dwExStyle, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

} // namespace platform::detail
