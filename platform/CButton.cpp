/*
 * Forwards the scroll calls to the OwnerDrawWidget behind m_hWnd, looking it up afresh on each
 * call, so no scroll state is kept here.
 */
#include "platform/CButton.h"

#include "platform/detail/OwnerDrawWidget.h"

using platform::detail::OwnerDrawWidget;

namespace {
OwnerDrawWidget* OwnerDrawOf(HWND hWnd)
{
    // The cast gives null for a null handle as well as for another kind of widget, so callers need
    // just one test.
    return dynamic_cast<OwnerDrawWidget*>(hWnd);
}
} // namespace

void CButton::SetScrollContent(int nContentHeight, int nViewHeight)
{
    if (OwnerDrawWidget* widget = OwnerDrawOf(m_hWnd))
        widget->SetScrollContent(nContentHeight, nViewHeight);
}

int CButton::GetScrollOffset() const
{
    const OwnerDrawWidget* widget = OwnerDrawOf(m_hWnd);
    return widget != nullptr ? widget->ScrollOffset() : 0;
}

void CButton::SetScrollOffset(int nOffset)
{
    if (OwnerDrawWidget* widget = OwnerDrawOf(m_hWnd))
        widget->SetScrollOffset(nOffset);
}

void CButton::SetScrollLineHeight(int nPixels)
{
    if (OwnerDrawWidget* widget = OwnerDrawOf(m_hWnd))
        widget->SetLineHeight(nPixels);
}

int CButton::GetScrollBarWidth()
{
    return OwnerDrawWidget::ScrollBarWidth();
}
