#pragma once

#include <QGroupBox>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// A frame around other controls; it never takes the focus.
class GroupBoxWidget : public HostedWidget<QGroupBox> {
public:
    GroupBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    void SetText(const QString& text) override { setTitle(text); }
    QString Text() const override { return title(); }
};

} // namespace platform::detail
