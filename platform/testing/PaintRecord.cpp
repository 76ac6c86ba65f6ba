/*
 * Paints a window or a drawing callback onto a device that keeps a list of what was drawn instead
 * of pixels. RecordPaint and RecordDrawing each make an empty record and pass it by reference
 * through RecordingDevice to its RecordingEngine. The painter reports transform, pen and brush
 * through updateState, and the draw calls that follow use the stored values to place and colour
 * what they append. RecordPaint then shifts the result into client coordinates, and Lines joins
 * the runs into whole lines.
 */
#include "platform/testing/PaintRecord.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/CWnd.h"
#include "platform/detail/DeviceContext.h"

namespace platform {
namespace {

// Keeps what it is asked to draw instead of drawing it. It claims every
// feature, so that Qt hands it each text run, fill and pixmap as the painter
// was given it, with the transform and clip to place it by.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(PaintRecord& record)
        : QPaintEngine(AllFeatures)
        , m_record(record)
    {
    }

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& newState) override
    {
        // Only the parts flagged dirty are read; the others keep the value from an earlier call.
        if ((newState.state() & DirtyTransform) != 0)
            m_transform = newState.transform();
        if ((newState.state() & DirtyPen) != 0)
            m_pen = newState.pen();
        if ((newState.state() & DirtyBrush) != 0)
            m_brush = newState.brush();
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QPointF start = m_transform.map(origin);
        const int nBaseline = qRound(start.y());
        // The font's own ascent and descent, in whole pixels, as lines of it
        // are spaced; a glyph of another font that stands in for a missing
        // one may reach further.
        const QFontMetrics metrics(item.font());
        const QRect across = QRectF(start.x(), 0, item.width(), 1).toRect();
        // With a baseline at 20, an ascent of 12 and a height of 15, the extent starts at 8 and
        // covers rows 8 to 22.
        const QRect extent(across.left(), nBaseline - metrics.ascent(), across.width(), metrics.height());
        if (!Visible(extent))
            return;
        m_record.runs.push_back(PaintedText { item.text(), extent, nBaseline, item.font(), m_pen.color() });
    }

    void drawRects(const QRectF* rects, int nCount) override
    {
        // Without a brush only an outline is asked for, and outlines are not recorded.
        if (m_brush.style() == Qt::NoBrush)
            return;
        for (int i = 0; i < nCount; ++i) {
            QRectF area = m_transform.mapRect(rects[i]);
            if (const std::optional<QRectF> clip = Clip())
                area &= *clip;
            // Tested after the cut, so a fill wholly outside the clip leaves no entry. Rounding
            // goes outwards: an area from 0.5 to 3.5 is kept as 0 to 4.
            if (!area.isEmpty())
                m_record.fills.push_back(PaintedFill { area.toAlignedRect(), m_brush.color(), m_brush.style() });
        }
    }

    // Whole-number rectangles go through the overload above, one by one, so that both kinds are
    // mapped and clipped alike.
    void drawRects(const QRect* rects, int nCount) override
    {
        for (int i = 0; i < nCount; ++i) {
            const QRectF area(rects[i]);
            drawRects(&area, 1);
        }
    }

    void drawPixmap(const QRectF& area, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override
    {
        const QRectF placed = m_transform.mapRect(area);
        if (Visible(placed))
            m_record.pixmaps.push_back(placed.toAlignedRect());
    }

    // Shapes that arrive as polygons or paths leave no record, even filled ones.
    void drawPolygon(const QPointF* /*points*/, int /*nCount*/, PolygonDrawMode /*mode*/) override { }
    void drawPath(const QPainterPath& /*path*/) override { }

private:
    // The painter's clip in the device's coordinates, when it clips.
    std::optional<QRectF> Clip() const
    {
        const QPainter* pPainter = painter();
        if (pPainter == nullptr || !pPainter->hasClipping())
            return std::nullopt;
        // The painter gives its clip in logical coordinates, hence the mapping. A clip of several
        // pieces counts as its bounding rectangle, so what lies between the pieces is kept too.
        return m_transform.mapRect(pPainter->clipBoundingRect());
    }

    bool Visible(const QRectF& area) const
    {
        const std::optional<QRectF> clip = Clip();
        // No clip lets everything through; an empty clip, which is a different answer from Clip,
        // lets nothing through.
        return !clip || clip->intersects(area);
    }

    PaintRecord& m_record;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};

// A surface of a window's size and resolution that draws nothing.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(const QSize& size, int nDpiX, int nDpiY, PaintRecord& record)
        : m_size(size)
        , m_nDpiX(nDpiX)
        , m_nDpiY(nDpiY)
        , m_engine(record)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric nMetric) const override
    {
        switch (nMetric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_nDpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_nDpiY;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // The ratio in fixed point: the scale factor itself stands for a ratio of 1.0, in step
        // with the case above.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    int m_nDpiX;
    int m_nDpiY;
    // Mutable because paintEngine is const and yet has to hand out a pointer the painter can
    // change the engine through.
    mutable RecordingEngine m_engine;
};

} // namespace

std::vector<PaintedText> PaintRecord::Lines() const
{
    std::vector<PaintedText> sorted = runs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const PaintedText& a, const PaintedText& b) {
        return a.nBaseline != b.nBaseline ? a.nBaseline < b.nBaseline : a.rect.left() < b.rect.left();
    });
    std::vector<PaintedText> lines;
    for (const PaintedText& run : sorted) {
        // Comparing with the last line alone is enough, as sorting has put equal baselines side by
        // side. Runs "b" at left 40 and "a" at left 10 become "ab"; nothing is put between them,
        // and the line keeps the font and colour of its leftmost run.
        if (!lines.empty() && lines.back().nBaseline == run.nBaseline) {
            lines.back().text += run.text;
            lines.back().rect |= run.rect;
        } else {
            lines.push_back(run);
        }
    }
    return lines;
}

PaintRecord RecordPaint(CWnd* pWnd)
{
    PaintRecord record;
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return record;
    QWidget* pWidget = pWnd->m_hWnd;
    RecordingDevice device(pWidget->size(), pWidget->logicalDpiX(), pWidget->logicalDpiY(), record);
    pWidget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);

    // From the widget's coordinates into the client area's, inside the
    // window's own border.
    const QPoint origin = pWidget->mapToGlobal(QPoint(0, 0));
    // A rectangle of no size, used to convert a single point. With a border 2 pixels wide the
    // widget's corner becomes (-2, -2), and a run at 10 moves to 8.
    CRect rcOrigin(origin.x(), origin.y(), origin.x(), origin.y());
    pWnd->ScreenToClient(rcOrigin);
    const QPoint offset(rcOrigin.left, rcOrigin.top);
    for (PaintedText& run : record.runs) {
        run.rect.translate(offset);
        run.nBaseline += offset.y();
    }
    for (PaintedFill& fill : record.fills)
        fill.rect.translate(offset);
    for (QRect& pixmap : record.pixmaps)
        pixmap.translate(offset);
    return record;
}

PaintRecord RecordDrawing(const QSize& size, const std::function<void(CDC&)>& draw)
{
    // A fixed resolution, so that font sizes in the record do not depend on the screen.
    constexpr int kDotsPerInch = 96;
    PaintRecord record;
    RecordingDevice device(size, kDotsPerInch, kDotsPerInch, record);
    QPainter painter(&device);
    detail::DeviceContext context(&painter, QRect(QPoint(0, 0), size));
    CDC dc;
    dc.Attach(&context);
    draw(dc);
    // The context is a local that dc only borrows, so dc lets go of it before either is destroyed.
    dc.Detach();
    return record;
}

} // namespace platform
