#pragma once

#include <QPushButton>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// A push button; a click sends BN_CLICKED to the dialog.
class PushButtonWidget : public HostedWidget<QPushButton> {
public:
    PushButtonWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    void SetText(const QString& text) override { setText(text); }
    QString Text() const override { return text(); }
};

} // namespace platform::detail
