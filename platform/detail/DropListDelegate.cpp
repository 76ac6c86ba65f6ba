/*
 * Paints a drop-down row and measures it by the same margins: sizeHint adds on either side what
 * paint takes off through LabelRect, so a row of the hinted width holds its label whole.
 */
#include "platform/detail/DropListDelegate.h"

#include <QPainter>
#include <algorithm>

namespace platform::detail {

int DropListDelegate::LabelWidth(const QFontMetrics& metrics, const QString& label)
{
    // right() is the last pixel covered, hence the 1: an advance of 40 with ink up to pixel 41
    // gives 42.
    return std::max(metrics.horizontalAdvance(label), metrics.boundingRect(label).right() + 1);
}

void DropListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool bSelected = option.state.testFlag(QStyle::State_Selected);
    // The view shares this painter between rows, so pen and font are put back afterwards.
    painter->save();
    painter->fillRect(option.rect, option.palette.brush(bSelected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(bSelected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(LabelRect(option.rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize DropListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString label = index.data(Qt::DisplayRole).toString();
    return { LabelWidth(option.fontMetrics, label) + 2 * kTextMargin, RowHeight(option.fontMetrics) };
}

} // namespace platform::detail
