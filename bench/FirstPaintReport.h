#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

// Watches every event of the application for the first paint of each of
// the widgets that watched gives (none until they exist). Once all of them
// have painted, it writes "first-paint NS" to standard output, NS the
// CLOCK_MONOTONIC time in nanoseconds, and ends the process at once: the
// parent that started it takes the time from its exec to there.
class FirstPaintReport final : public QObject {
public:
    explicit FirstPaintReport(std::function<std::vector<QWidget*>()> watched);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // After the paint that completes the set: the paint's own drawing is done.
    void Report();

    std::function<std::vector<QWidget*>()> m_watched;
    std::vector<QWidget*> m_aPainted;
    bool m_bReporting = false;
};

// The time that FirstPaintReport writes, read by the parent.
inline constexpr const char* kFirstPaintTag = "first-paint";
