/*
 * Reports where a combo box draws its labels, closed and dropped, and renders the dropped list
 * with its dialog. The functions that need the list open hold a DroppedList, which closes it again
 * on every return. A null window, or one that is not a combo box, gives an empty result.
 */
#include "platform/testing/ComboBoxLabels.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include "platform/CWnd.h"
#include "platform/detail/ComboBoxWidget.h"
#include "platform/detail/DropListDelegate.h"

namespace platform {
namespace {

detail::ComboBoxWidget* ComboOf(CWnd* pCombo)
{
    return pCombo != nullptr ? dynamic_cast<detail::ComboBoxWidget*>(pCombo->m_hWnd) : nullptr;
}

// Drops the list while it lives.
class DroppedList {
public:
    explicit DroppedList(detail::ComboBoxWidget* combo)
        : m_combo(combo)
    {
        m_combo->showPopup();
        // The popup is a window of its own. The wait processes events until it is exposed, and
        // gives false if that takes too long.
        m_bShown = QTest::qWaitForWindowExposed(m_combo->view()->window());
    }
    ~DroppedList() { m_combo->hidePopup(); }
    bool Shown() const { return m_bShown; }
    DroppedList(const DroppedList&) = delete;
    DroppedList& operator=(const DroppedList&) = delete;

private:
    detail::ComboBoxWidget* m_combo;
    bool m_bShown = false;
};

} // namespace

LabelArea ClosedLabelArea(CWnd* pCombo)
{
    detail::ComboBoxWidget* combo = ComboOf(pCombo);
    if (combo == nullptr)
        return {};
    return { detail::ComboBoxWidget::PartsOf(combo->rect()).rcLabel, combo->font() };
}

std::vector<LabelArea> DroppedLabelAreas(CWnd* pCombo)
{
    detail::ComboBoxWidget* combo = ComboOf(pCombo);
    if (combo == nullptr)
        return {};
    const DroppedList dropped(combo);
    if (!dropped.Shown())
        return {};
    QAbstractItemView* list = combo->view();
    const QRect shown = list->viewport()->rect();
    std::vector<LabelArea> areas;
    for (int i = 0; i < combo->count(); ++i) {
        QRect rect = detail::DropListDelegate::LabelRect(list->visualRect(combo->model()->index(i, 0)));
        // Only the sides are cut to the viewport: with a last visible column of 99, a right edge
        // of 120 becomes 99. Items scrolled out above or below stay in, so an area's index is its
        // item's index.
        rect.setLeft(std::max(rect.left(), shown.left()));
        rect.setRight(std::min(rect.right(), shown.right()));
        areas.push_back({ rect, list->font() });
    }
    return areas;
}

QImage RenderDroppedList(CWnd* pCombo)
{
    detail::ComboBoxWidget* combo = ComboOf(pCombo);
    if (combo == nullptr)
        return {};
    const DroppedList dropped(combo);
    // The list stands under the box, where a screen with room for it shows
    // it (a small offscreen screen moves it aside).
    QWidget* dialog = combo->window();
    QWidget* popup = combo->view()->window();
    const QPoint listAt = combo->mapTo(dialog, QPoint(0, combo->height()));
    // For a 200 by 200 dialog with the list at 10,190 and 100 by 60 in size, the area is 200 by
    // 250.
    const QRect area = dialog->rect().united(QRect(listAt, popup->size()));
    const QPixmap background = dialog->grab();
    // The size is in device pixels: at a ratio of 2, an area of 200 by 250 needs 400 by 500.
    QImage image(area.size() * background.devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(background.devicePixelRatio());
    // A new QImage holds undefined pixels, and the space beside a list that reaches past the
    // dialog is covered by neither grab.
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    painter.drawPixmap(-area.topLeft(), background);
    painter.drawPixmap(listAt - area.topLeft(), popup->grab());
    return image;
}

} // namespace platform
