#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

namespace platform::detail {

// Draws a row of a dropped-down list: the label whole, on the highlight
// when it is the selected row, never shortened. A row is as wide as its
// label and its margins, so a list that is that wide shows every label.
class DropListDelegate : public QStyledItemDelegate {
public:
    // The font's height and a pixel above and below.
    static constexpr int kRowPadding = 2;
    // Between a row's edge and its label, on either side.
    static constexpr int kTextMargin = 3;

    using QStyledItemDelegate::QStyledItemDelegate;

    // How wide a label is when drawn: its advance, or its ink where that
    // reaches further.
    static int LabelWidth(const QFontMetrics& metrics, const QString& label);
    static int RowHeight(const QFontMetrics& metrics) { return metrics.height() + kRowPadding; }
    // Where the label of the row at rcRow stands.
    static QRect LabelRect(const QRect& rcRow) { return rcRow.adjusted(kTextMargin, 0, -kTextMargin, 0); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace platform::detail
