#pragma once

#include <QObject>

#include <initializer_list>
#include <vector>

class QWidget;

// Notes the first paint event that each of the watched widgets receives.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(std::initializer_list<QWidget*> aWidgets);

    bool AllPainted() const;
    // Runs the event loop until every watched widget has been painted; false
    // when that does not happen within a bounded number of rounds.
    bool WaitForAllPainted();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    std::vector<QWidget*> m_aWidgets;
    std::vector<bool> m_aPainted;
};
