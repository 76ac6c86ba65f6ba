/*
 * An event filter on each watched widget sets that widget's flag when a paint event reaches it.
 * The waiting method spins the event loop until all flags are set. Flags are never cleared, so one
 * object serves for one first paint.
 */
#include "bench/PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Bounds rounds, not time: processEvents returns at once when nothing is pending.
constexpr int kMostRounds = 100000;

}

PaintWatch::PaintWatch(std::initializer_list<QWidget*> aWidgets)
    : m_aWidgets(aWidgets)
    , m_aPainted(aWidgets.size(), false)
{
    for (QWidget* pWidget : m_aWidgets)
        pWidget->installEventFilter(this);
}

bool PaintWatch::AllPainted() const
{
    return std::all_of(m_aPainted.begin(), m_aPainted.end(), [](bool bPainted) { return bPainted; });
}

bool PaintWatch::WaitForAllPainted()
{
    // The filter sees a paint event before the widget paints; the round in
    // which it arrives ends after the painting.
    for (int nRound = 0; nRound < kMostRounds && !AllPainted(); ++nRound)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return AllPainted();
}

bool PaintWatch::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Paint) {
        const auto it = std::find(m_aWidgets.begin(), m_aWidgets.end(), pWatched);
        // The two vectors run in parallel, so the widget's position picks its flag.
        if (it != m_aWidgets.end())
            m_aPainted[static_cast<std::size_t>(it - m_aWidgets.begin())] = true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}
