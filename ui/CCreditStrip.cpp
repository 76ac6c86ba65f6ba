/*
 * Paints a credit line as three runs of text, the middle one in italics, and fits the control's
 * height to that line. OnPaint and FitToLine share one point size, so the height measured suits
 * the text painted.
 */
#include "ui/CCreditStrip.h"

#include <algorithm>

#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CPaintDC.h"

namespace {
// CreatePointFont counts in tenths of a point, so this is 8 points.
constexpr int kCreditPointTenths = 80;
}

BEGIN_MESSAGE_MAP(CCreditStrip, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CCreditStrip::OnPaint()
{
    CFont regular;
    CFont italic;
    regular.CreatePointFont(kCreditPointTenths, "Arial");
    italic.CreatePointFont(kCreditPointTenths, "Arial Italic");
    {
        // The inner scope releases the device context before the fonts are deleted.
        CPaintDC dc(this);
        CFont* pOldFont = dc.SelectObject(&regular);
        dc.SetTextAlign(TA_UPDATECP);
        // With TA_UPDATECP each run starts where the previous one ended.
        dc.TextOut(0, 0, kFrom);
        dc.SelectObject(&italic);
        dc.TextOut(0, 0, kTitle);
        dc.SelectObject(&regular);
        dc.TextOut(0, 0, kPublisher);
        dc.SelectObject(pOldFont);
    }
    regular.DeleteObject();
    italic.DeleteObject();
}

void CCreditStrip::FitToLine()
{
    CWnd* pParent = GetParent();
    if (m_hWnd == nullptr || pParent == nullptr)
        return;
    CFont regular;
    regular.CreatePointFont(kCreditPointTenths, "Arial");
    int nLineHeight = 0;
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&regular);
        nLineHeight = dc.GetTextExtent(kFrom).cy;
        dc.SelectObject(pOldFont);
    }
    regular.DeleteObject();

    CRect rcStrip;
    GetWindowRect(rcStrip);
    // GetWindowRect gives screen coordinates, but MoveWindow places a child in its parent's client
    // coordinates.
    pParent->ScreenToClient(rcStrip);
    CRect rcRoom;
    pParent->GetClientRect(rcRoom);
    // The strip grows to the line height but stops at the parent's bottom edge.
    const int nHeight = std::min(std::max(rcStrip.Height(), nLineHeight), rcRoom.bottom - rcStrip.top);
    MoveWindow(rcStrip.left, rcStrip.top, rcStrip.Width(), nHeight);
}
