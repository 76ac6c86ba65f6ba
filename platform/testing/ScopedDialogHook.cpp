/*
 * Passes modal dialogs to a callback as they are shown. An event filter on the application sees
 * the Show events, picks out modal windows that belong to a CDialog and queues the call. Hooks
 * form a chain through s_pCurrent and m_pPrevious: the newest acts alone, and its end puts the one
 * before it back in effect.
 */
#include "platform/testing/ScopedDialogHook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/CDialog.h"

namespace platform {

class ScopedDialogHook::Watch final : public QObject {
public:
    explicit Watch(std::function<void(CDialog&)> onShown)
        : m_onShown(std::move(onShown))
        , m_pPrevious(std::exchange(s_pCurrent, this))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    // This restores whatever hook was current at construction, so nested hooks have to end newest
    // first.
    ~Watch() override { s_pCurrent = m_pPrevious; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && s_pCurrent == this && pWatched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(pWatched);
            if (widget->isWindow() && widget->isModal()
                && dynamic_cast<CDialog*>(CWnd::FromHandle(widget)) != nullptr) {
                // Queued: the dialog's loop runs by then, so that EndDialog
                // can end it.
                QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(widget)] {
                    // The timer is bound to this watch, so a pending call is dropped with it. The
                    // pointer turns null if the widget goes first, and then nothing is called.
                    if (auto* pDialog = shown ? dynamic_cast<CDialog*>(CWnd::FromHandle(shown.data())) : nullptr)
                        m_onShown(*pDialog);
                });
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    static inline Watch* s_pCurrent = nullptr;
    std::function<void(CDialog&)> m_onShown;
    Watch* m_pPrevious;
};

ScopedDialogHook::ScopedDialogHook(std::function<void(CDialog&)> onShown)
    : m_pWatch(std::make_unique<Watch>(std::move(onShown)))
{
}

ScopedDialogHook::~ScopedDialogHook() = default;

} // namespace platform
