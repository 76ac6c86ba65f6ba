/*
 * Turns the viewer's requests into trace lines on the stream it was given. The handlers write
 * through Trace, which drops the line unless tracing is on; the caption and the label count are
 * kept either way.
 */
#include "tools/CConsoleHost.h"

#include "tools/TraceText.h"
#include "viewer/CDayViewer.h"

CConsoleHost::CConsoleHost(std::ostream& out, bool bTrace)
    : m_out(out)
    , m_bTrace(bTrace)
{
}

void CConsoleHost::Trace(const std::string& strLine)
{
    if (m_bTrace)
        m_out << strLine << '\n';
}

void CConsoleHost::ResetDayList()
{
    m_nLabels = 0;
    Trace("reset");
}

void CConsoleHost::InsertDayLabel(int nPosition, const std::string& strLabel)
{
    ++m_nLabels;
    Trace("insert " + std::to_string(nPosition) + " " + EscapeTraceText(strLabel));
}

void CConsoleHost::SelectDayListPosition(int nPosition)
{
    Trace("select " + std::to_string(nPosition));
}

void CConsoleHost::FocusDayList()
{
    Trace("focus");
}

void CConsoleHost::SetCaption(const std::string& strText)
{
    m_strCaption = strText;
    Trace("caption " + EscapeTraceText(strText));
}

void CConsoleHost::RefreshPanels()
{
    Trace("refresh");
    // The pointer is null until Attach is called; a refresh before that traces its own line alone.
    if (m_pViewer) {
        Trace("scripture " + EscapeTraceText(m_pViewer->m_strScripture));
        Trace("comment " + EscapeTraceText(m_pViewer->m_strComment));
    }
}
