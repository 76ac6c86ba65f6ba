/*
 * Builds a dialog's window from its template, runs or shows it, and takes it down again. DoModal
 * and Create both go through BuildWindow, which attaches the window before it calls OnInitDialog,
 * so that the handler can already reach the controls. EndDialog only records the result and hides
 * the window; the window itself lives until DestroyWindow. m_bEnded tells both callers that
 * OnInitDialog has already ended the dialog, and they then do not show it.
 */
#include "platform/CDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/CWinApp.h"
#include "platform/Constants.h"
#include "platform/Resources.h"
#include "platform/detail/DialogBuilder.h"
#include "platform/detail/DialogWidget.h"

using platform::detail::DialogWidget;
using platform::detail::WindowAdapter;

namespace {

// Every dialog comes up centred: over its owner while that shows, else on
// the screen.
void Centre(QWidget* window, const CWnd* pOwner)
{
    QRect area;
    if (pOwner != nullptr && pOwner->m_hWnd->isVisible() && !pOwner->m_hWnd->window()->isMinimized()) {
        area = pOwner->m_hWnd->window()->frameGeometry();
    } else {
        const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return;
        area = screen->availableGeometry();
    }
    // An owner frame of 800 by 600 at (100, 100) has its centre at (499, 399); a dialog frame of
    // 300 by 200 then gets its corner at (349, 299).
    const QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2)
        + (window->pos() - window->frameGeometry().topLeft()));
}

} // namespace

// The entries point to virtual methods, so a derived dialog changes OK or Cancel by overriding the
// method, without a map entry of its own.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate)
    , m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // Has to happen here, since the base destructor only detaches from a window and does not
    // delete it.
    DestroyWindow();
}

// The main window stands in for a missing parent. A dialog that is itself the main window has no
// owner, nor has one whose owner is hidden. A control given as parent yields its top-level window,
// because that is what DoModal must disable.
CWnd* CDialog::FindOwner() const
{
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr) {
        CWinApp* app = AfxGetApp();
        owner = app != nullptr ? app->m_pMainWnd : nullptr;
    }
    if (owner == this || owner == nullptr || owner->m_hWnd == nullptr || !owner->m_hWnd->isVisible())
        return nullptr;
    return CWnd::FromHandle(owner->m_hWnd->window());
}

BOOL CDialog::BuildWindow(CWnd* pOwner)
{
    if (m_hWnd != nullptr)
        return FALSE;
    const DialogTemplate* tpl = FindDialogTemplate(m_nIDTemplate);
    if (tpl == nullptr)
        return FALSE;
    DialogWidget* widget = platform::detail::BuildDialog(*tpl);
    AttachWindow(widget);
    // Reset before OnInitDialog, which may call EndDialog, and so that an object used a second
    // time does not start out as ended.
    m_nResult = -1;
    m_bEnded = false;

    if (pOwner != nullptr) {
        widget->winId(); // the native window, to hang it on its owner's
        if (QWindow* window = widget->windowHandle())
            window->setTransientParent(pOwner->m_hWnd->windowHandle());
    }

    if (OnInitDialog()) {
        // The first control in template order that takes the focus by Tab.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const WindowAdapter* adapter = WindowAdapter::From(child);
            if (adapter != nullptr && (adapter->m_dwStyle & WS_TABSTOP) != 0 && child->isEnabled()
                && (child->focusPolicy() & Qt::TabFocus) != 0) {
                child->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    if (m_hWnd == nullptr)
        return FALSE; // OnInitDialog destroyed it
    widget->SetInitialFocus(widget->focusWidget());
    Centre(widget, pOwner);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    CWnd* owner = FindOwner();
    if (!BuildWindow(owner))
        return -1;
    auto* widget = static_cast<DialogWidget*>(m_hWnd);
    // Only an owner that was enabled is disabled and later enabled again; one that something else
    // had disabled stays as it was.
    const bool ownerWasEnabled = owner != nullptr && owner->IsWindowEnabled();
    if (ownerWasEnabled)
        owner->EnableWindow(FALSE);
    if (!m_bEnded) {
        widget->setWindowModality(Qt::ApplicationModal);
        widget->exec();
    }
    // The owner comes back before this window goes, so that it is the one
    // the window system activates.
    if (ownerWasEnabled && owner->m_hWnd != nullptr) {
        owner->EnableWindow(TRUE);
        owner->m_hWnd->activateWindow();
    }
    const INT_PTR result = m_nResult;
    DestroyWindow();
    return result;
}

// Leaves the owner enabled. TRUE means that the window was built, even when OnInitDialog ended the
// dialog and it stays hidden.
BOOL CDialog::Create()
{
    if (!BuildWindow(FindOwner()))
        return FALSE;
    if (!m_bEnded)
        m_hWnd->show();
    return TRUE;
}

BOOL CDialog::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    QWidget* widget = m_hWnd;
    delete widget; // the adapter sets m_hWnd to null on its way out
    m_hWnd = nullptr;
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    // Stored before done(), so that DoModal finds the result as soon as exec() returns.
    m_nResult = nResult;
    m_bEnded = true;
    // Hides the dialog with its result, and ends its loop when it runs one.
    if (auto* widget = dynamic_cast<DialogWidget*>(m_hWnd))
        widget->done(nResult);
}

// Fills the controls from the members; an override that does not call this has to do so itself.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // No UpdateData here, so what was typed into the controls does not reach the members.
    EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnCmdMsg(UINT nID, UINT nCode)
{
    if (CWnd::OnCmdMsg(nID, nCode))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode);
}
