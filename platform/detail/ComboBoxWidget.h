#pragma once

#include <QComboBox>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// A drop-down list. The CB_ messages work on its list, which keeps every
// item where it was inserted (CBS_SORT sorts nothing); only the user's own
// changes of the selection send CBN_SELCHANGE.
class ComboBoxWidget : public HostedWidget<QComboBox> {
public:
    ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
};

} // namespace platform::detail
