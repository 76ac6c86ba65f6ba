#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <functional>

namespace platform::detail {

// Makes every move the user makes with the keys in the list a combo box
// drops down a choice of its own, reported to the box at once; the mouse
// only moves the highlight until it clicks. It watches the list that the
// box made for itself, so that no list of ours has to replace it.
class DropListKeys : public QObject {
public:
    DropListKeys(QAbstractItemView* list, std::function<void(int)> onKeyMove);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_pList;
    std::function<void(int)> m_onKeyMove;
    // While a key press passes on to the list through this watch.
    bool m_bDelivering = false;
};

} // namespace platform::detail
