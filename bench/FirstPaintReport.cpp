/*
 * As an event filter on the application object, it sees paint events before their widgets do and
 * lists the distinct watched widgets that get one. Once that list is as long as the watched one,
 * it queues the report. The event loop then runs it, which prints the time and ends the process.
 */
#include "bench/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <string>
#include <unistd.h>

FirstPaintReport::FirstPaintReport(std::function<std::vector<QWidget*>()> watched)
    : m_watched(std::move(watched))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintReport::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The flag keeps later paints from queueing a second report.
    if (pEvent->type() != QEvent::Paint || m_bReporting)
        return QObject::eventFilter(pWatched, pEvent);
    const std::vector<QWidget*> aWatched = m_watched();
    const auto it = std::find(aWatched.begin(), aWatched.end(), pWatched);
    if (it != aWatched.end() && std::find(m_aPainted.begin(), m_aPainted.end(), *it) == m_aPainted.end())
        m_aPainted.push_back(*it);
    if (!aWatched.empty() && m_aPainted.size() == aWatched.size()) {
        m_bReporting = true;
        QMetaObject::invokeMethod(
            this, [this] { Report(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void FirstPaintReport::Report()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nNanoseconds = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    const std::string strLine = std::string(kFirstPaintTag) + " " + std::to_string(nNanoseconds) + "\n";
    [[maybe_unused]] const ssize_t nWritten = write(STDOUT_FILENO, strLine.data(), strLine.size());
    // Skips destructors and exit handlers; the line needs no flush, since write bypasses stdio's
    // buffers.
    _exit(0);
}
