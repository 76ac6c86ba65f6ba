#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRect>

#include "platform/detail/WindowAdapter.h"

namespace platform::detail {

// A drop-down list. The CB_ messages work on its list, which keeps every
// item where it was inserted (CBS_SORT sorts nothing); only the user's own
// changes of the selection send CBN_SELCHANGE, one for each: a click in the
// dropped list, and each move of the keys, dropped or not.
//
// The style draws the closed box, with its parts where PartsOf puts them:
// the arrow button narrower than a scroll bar, so that the label has the
// room a day's label needs in the box the dialog gives it. The dropped list
// is as wide as its widest label needs, and at least as wide as the box.
class ComboBoxWidget : public HostedWidget<QComboBox> {
public:
    // A sunken edge of two pixels; the focus frame one pixel inside the
    // field, the label one pixel inside that.
    static constexpr int kEdgeWidth = 2;
    static constexpr int kFocusInset = 1;
    static constexpr int kLabelInset = 1;
    // The arrow button is this part of a scroll bar's width, and no less
    // than the least width.
    static constexpr int kArrowQuarters = 3;
    static constexpr int kMinArrowWidth = 11;

    // Where the closed box at rcBox has its parts.
    struct Parts {
        QRect rcArrow;
        QRect rcFocus;
        QRect rcLabel;
    };
    static Parts PartsOf(const QRect& rcBox);

    ComboBoxWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent);
    LRESULT DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Qt on Linux names a combo box by its selection and takes its label
    // from a label whose buddy it is: a hidden one carries the name.
    void SetAccessibleText(const QString& text) override;

    // Whether the dropped list shows a scroll bar when its rows need one.
    void SetListScrollBar(Qt::ScrollBarPolicy policy);
    void showPopup() override;

private:
    // The user's choice of a row: the owner hears of it once it differs
    // from the selection it knows.
    void Choose(int nRow);
    void NotifyIfChanged();

    int m_nKnownSelection = -1;
    QPointer<QLabel> m_pAccessibleLabel;
};

} // namespace platform::detail
