#pragma once

#include <QLabel>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// A static: left-aligned text, wrapped at word gaps, or an icon (SS_ICON).
// Without SS_NOPREFIX it shows "&x" as x and "&&" as "&".
class StaticWidget : public HostedWidget<QLabel> {
public:
    StaticWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    void SetText(const QString& text) override;
    QString Text() const override { return m_strText; }

private:
    QString m_strText;
};

} // namespace platform::detail
