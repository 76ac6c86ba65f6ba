#pragma once

#include <QListView>
#include <functional>

namespace platform::detail {

// The list a combo box drops down. Every move the user makes in it with the
// keys is a choice of its own, reported to the combo box at once; the mouse
// only moves the highlight until it clicks.
class DropListView : public QListView {
public:
    explicit DropListView(std::function<void(int)> onKeyMove);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int)> m_onKeyMove;
};

} // namespace platform::detail
