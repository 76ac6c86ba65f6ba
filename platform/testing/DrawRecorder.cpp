/*
 * Puts itself into the test hooks as the draw observer and keeps each reported fill, text line and
 * icon as a record, in order of arrival. The constructor saves the observer it replaces and the
 * destructor puts it back, so nested recorders must end in the reverse order of their making.
 * Nothing is passed on to the replaced observer.
 */
#include "platform/testing/DrawRecorder.h"

#include <utility>

#include "platform/detail/DeviceContext.h"
#include "platform/detail/TestHooks.h"

namespace platform {

CDrawRecorder::CDrawRecorder()
    : m_pPrevious(std::exchange(detail::Hooks().pDrawObserver, this))
{
}

CDrawRecorder::~CDrawRecorder()
{
    detail::Hooks().pDrawObserver = m_pPrevious;
}

std::vector<DrawRecord> CDrawRecorder::RecordsOf(DrawRecord::Kind kind) const
{
    // Gives copies, which stay as they are when later drawing adds to the list.
    std::vector<DrawRecord> result;
    for (const DrawRecord& record : m_records) {
        if (record.kind == kind)
            result.push_back(record);
    }
    return result;
}

void CDrawRecorder::OnFill(const detail::DeviceContext& dc, const CRect& area, COLORREF color)
{
    DrawRecord record;
    record.kind = DrawRecord::Kind::FillRect;
    record.nWindowID = dc.m_nWindowID;
    record.rect = area;
    record.color = color;
    m_records.push_back(std::move(record));
}

void CDrawRecorder::OnText(const detail::DeviceContext& dc, const CRect& extent, const QString& text)
{
    // The font's traits are copied at the time of drawing, so a later change of font leaves the
    // record as it was.
    const QFont& font = dc.CurrentQFont();
    DrawRecord record;
    record.kind = DrawRecord::Kind::Text;
    record.nWindowID = dc.m_nWindowID;
    record.rect = extent;
    record.text = text;
    record.color = detail::DeviceContext::kTextColor;
    record.bkColor = dc.m_crBk;
    record.fontFamily = font.family();
    record.nFontPixelSize = font.pixelSize();
    record.bBold = font.bold();
    record.bItalic = font.italic();
    m_records.push_back(std::move(record));
}

void CDrawRecorder::OnIcon(const detail::DeviceContext& dc, const CRect& area)
{
    DrawRecord record;
    record.kind = DrawRecord::Kind::Icon;
    record.nWindowID = dc.m_nWindowID;
    record.rect = area;
    m_records.push_back(std::move(record));
}

} // namespace platform
