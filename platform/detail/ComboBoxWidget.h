#pragma once

#include <QComboBox>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// A drop-down list. The CB_ messages work on its list, which keeps every
// item where it was inserted (CBS_SORT sorts nothing); only the user's own
// changes of the selection send CBN_SELCHANGE.
//
// Items added one message at a time at the list's end (a year of dates) go
// into the list together, in one insertion: before any other message, any
// event or any size is answered, and at the latest when control returns to
// the event loop.
class ComboBoxWidget : public HostedWidget<QComboBox> {
public:
    ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The dropped-down list's vertical scroll bar. The list itself is made
    // only when it is first dropped down, and takes the policy then.
    void SetListScrollBarPolicy(Qt::ScrollBarPolicy policy) { m_listScrollBar = policy; }
    void showPopup() override;

    bool event(QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Puts the items still waiting into the list.
    void InsertWaitingItems() const;

    Qt::ScrollBarPolicy m_listScrollBar = Qt::ScrollBarAsNeeded;
    // Mutable: a size asked for, which changes nothing one can see, inserts them too.
    mutable QStringList m_aWaiting;
};

} // namespace platform::detail
