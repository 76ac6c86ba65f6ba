/*
 * Reads a dialog's result from its QDialog once hidden; a visible one, or a handle that is no
 * QDialog, gives -1.
 */
#include "platform/testing/EndCode.h"

#include <QDialog>

#include "platform/CDialog.h"

namespace platform {

INT_PTR EndCode(const CDialog& dialog)
{
    const auto* window = qobject_cast<const QDialog*>(dialog.m_hWnd);
    if (window == nullptr || window->isVisible())
        return -1;
    return window->result();
}

} // namespace platform
