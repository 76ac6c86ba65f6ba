#include "platform/detail/DropListDelegate.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace platform::detail {

int DropListDelegate::LabelWidth(const QFontMetrics& metrics, const QString& label)
{
    return std::max(metrics.horizontalAdvance(label), metrics.boundingRect(label).right() + 1);
}

int DropListDelegate::WidestLabelWidth(const QFontMetrics& metrics, const QStringList& labels, int nWidest)
{
    // Ink reaches past a label's advance by at most the deepest overhang of
    // a glyph of the font beyond its own advance, its right bearing, and
    // what kerning takes back from the glyphs after the one that overhangs:
    // less than a letter's width. A label whose advance falls short of the
    // widest by more than that cannot be the widest, and its ink, a second
    // shaping, is never measured.
    const int nOverhang = std::max(0, -metrics.minRightBearing()) + metrics.averageCharWidth();
    std::vector<int> aAdvances;
    aAdvances.reserve(static_cast<std::size_t>(labels.size()));
    for (const QString& label : labels) {
        aAdvances.push_back(metrics.horizontalAdvance(label));
        nWidest = std::max(nWidest, aAdvances.back());
    }
    const int nWidestAdvance = nWidest;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (aAdvances[static_cast<std::size_t>(i)] + nOverhang >= nWidestAdvance)
            nWidest = std::max(nWidest, metrics.boundingRect(labels[i]).right() + 1);
    }
    return nWidest;
}

void DropListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool bSelected = option.state.testFlag(QStyle::State_Selected);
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
