#include "fuzz/CCheckingHost.h"

#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/WindowTitle.h"
#include "entry/EntryText.h"
#include "fuzz/FuzzCheck.h"
#include "viewer/CDayViewer.h"

#include <string_view>

namespace {

constexpr std::string_view kCaptionStart = "Quorvel for ";
// "Quorvel for Wednesday, September 30" is the longest caption of a real
// day; a day far past the year still names a month number's text, or none.
constexpr std::size_t kLongestCaption = 52;

bool HoldsLineEnd(const std::string& strText)
{
    return strText.find_first_of("\r\n") != std::string::npos;
}

}

void CCheckingHost::ResetDayList()
{
    m_aLabels.clear();
}

void CCheckingHost::InsertDayLabel(int nPosition, const std::string& strLabel)
{
    FUZZ_CHECK(nPosition == static_cast<int>(m_aLabels.size()));
    FUZZ_CHECK(!strLabel.empty() && strLabel.size() <= kLongestLabelLength);
    m_aLabels.push_back(strLabel);
}

void CCheckingHost::SelectDayListPosition(int nPosition)
{
    // Any position may be asked for, loaded or not: one without a label
    // clears the selection. There is nothing to check.
    (void)nPosition;
}

void CCheckingHost::FocusDayList()
{
}

void CCheckingHost::SetCaption(const std::string& strText)
{
    // A day's caption, or the program's own after a start run again by
    // Today has failed.
    FUZZ_CHECK(strText.starts_with(kCaptionStart) || strText == kProgramTitle);
    FUZZ_CHECK(strText.size() <= kLongestCaption);
    m_strCaption = strText;
}

bool IsLoadFailure(const std::string& strComment)
{
    return strComment.starts_with('/') && strComment.ends_with(".\n\n" + LoadErrorText());
}

void CCheckingHost::RefreshPanels()
{
    ++m_nRefreshes;
    if (!m_pViewer)
        return;
    FUZZ_CHECK(!HoldsLineEnd(m_pViewer->m_strScripture));
    FUZZ_CHECK(m_pViewer->m_strScripture.size() <= kEntryReadLimit);
    // The comment is one line of the entry, or the line that names the text
    // and the reason above the load error text when the text could no
    // longer be opened or its table not be built again.
    const bool bLoadError = IsLoadFailure(m_pViewer->m_strComment);
    // The panels only ever see a shown entry, the loaded state set first,
    // or the load error text of a table that could not be built again.
    FUZZ_CHECK(m_pViewer->m_bLoaded || bLoadError);
    FUZZ_CHECK(!bLoadError || m_pViewer->m_strScripture.empty());
    FUZZ_CHECK(bLoadError || !HoldsLineEnd(m_pViewer->m_strComment));
    FUZZ_CHECK(m_pViewer->m_strComment.size() <= kEntryReadLimit);
}
