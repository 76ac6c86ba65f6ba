#include "platform/detail/DropListDelegate.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStringView>
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace platform::detail {

namespace {

// Where a text's advance and its ink end, unrounded.
struct TextExtent {
    qreal nAdvance = 0;
    qreal nInkRight = 0;
};

TextExtent MeasurePart(const QFontMetricsF& metrics, QStringView part)
{
    const QString text = part.toString();
    return { metrics.horizontalAdvance(text), metrics.boundingRect(text).right() };
}

// What makes two labels equally wide: the same head, and tails of the same
// advance and ink. The head's glyphs are placed alike in both, and so are
// the tails' from the same place on: the advances and the ends of the ink
// are the same, and so are their roundings.
using LookAlike = std::tuple<qsizetype, qreal, qreal>;

// The estimate of a label's ink is off by less than a pixel at either end,
// where glyph boxes are rounded; a label within this much of the widest
// estimate may be the widest.
constexpr qreal kEstimateSlack = 3;

}

int DropListDelegate::LabelWidth(const QFontMetrics& metrics, const QString& label)
{
    return std::max(metrics.horizontalAdvance(label), metrics.boundingRect(label).right() + 1);
}

int DropListDelegate::WidestLabelWidth(const QFontMetrics& metrics, const QStringList& labels, int nWidest)
{
    // Shaping a label is nearly all that measuring it costs, and the labels
    // of a long list repeat their words: "September 01" to "September 30".
    // A label is split at its last blank into a head and a tail that both
    // hold the blank, so that the glyphs on either side of it are placed as
    // in the whole label, and each distinct part is shaped once. Where a font
    // places glyphs by pairs, as Latin fonts kern, the head's advance and the
    // tail's, less one blank, are the label's own advance; its ink ends where
    // the tail's does, give or take the rounding of glyph boxes. Only the
    // labels that this estimate puts near the widest are measured whole, and
    // of those that share a head and whose tails have the same advance and
    // ink, one: "September 01" and "September 21" are equally wide.
    const QFontMetricsF unrounded(metrics);
    const qreal nBlank = unrounded.horizontalAdvance(QLatin1Char(' '));
    QHash<QStringView, qsizetype> headNumbers;
    std::vector<TextExtent> aHeads;
    QHash<QStringView, TextExtent> tails;
    struct Estimate {
        qsizetype nLabel;
        qreal nWidth;
        LookAlike alike;
    };
    std::vector<Estimate> aEstimates;
    aEstimates.reserve(static_cast<std::size_t>(labels.size()));
    qreal nWidestEstimate = nWidest;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString& label = labels[i];
        const qsizetype nBlankAt = label.lastIndexOf(QLatin1Char(' '));
        if (nBlankAt < 0) {
            nWidest = std::max(nWidest, LabelWidth(metrics, label));
            nWidestEstimate = std::max<qreal>(nWidestEstimate, nWidest);
            continue;
        }
        const QStringView headText = QStringView(label).left(nBlankAt + 1);
        auto headNumber = headNumbers.constFind(headText);
        if (headNumber == headNumbers.constEnd()) {
            headNumber = headNumbers.insert(headText, static_cast<qsizetype>(aHeads.size()));
            aHeads.push_back(MeasurePart(unrounded, headText));
        }
        const TextExtent& head = aHeads[static_cast<std::size_t>(*headNumber)];
        const QStringView tailText = QStringView(label).mid(nBlankAt);
        auto tail = tails.constFind(tailText);
        if (tail == tails.constEnd())
            tail = tails.insert(tailText, MeasurePart(unrounded, tailText));
        const qreal nTailAt = head.nAdvance - nBlank;
        const qreal nEstimate = std::max({ nTailAt + tail->nAdvance, head.nInkRight, nTailAt + tail->nInkRight });
        nWidestEstimate = std::max(nWidestEstimate, nEstimate);
        aEstimates.push_back({ i, nEstimate, { *headNumber, tail->nAdvance, tail->nInkRight } });
    }
    std::set<LookAlike> measured;
    for (const Estimate& estimate : aEstimates) {
        if (estimate.nWidth + kEstimateSlack >= nWidestEstimate && measured.insert(estimate.alike).second)
            nWidest = std::max(nWidest, LabelWidth(metrics, labels[estimate.nLabel]));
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
