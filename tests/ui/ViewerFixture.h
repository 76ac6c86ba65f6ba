#pragma once

// A main dialog started on a fixed day in a temporary folder, and what the
// tests read off it: caption, date selector, focus and what was painted.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreStrings.h"
#include "core/LocalDate.h"
#include "platform/Constants.h"
#include "platform/testing/ControlId.h"
#include "platform/testing/PaintRecord.h"
#include "platform/testing/RenderWindow.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/DayTexts.h"
#include "ui/CTextPanel.h"
#include "ui/CViewerDlg.h"
#include "ui/res/ResourceIds.h"

namespace test {

class ViewerTest : public ::testing::Test {
protected:
    // Shows the dialog as the program does, started at noon of that day on
    // the yearly text in strFolder (empty: the current folder). Its clock
    // reads m_nNow, which a test may move on.
    void Open(int nMonth, int nDay, const std::string& strFolder = {})
    {
        m_nNow = LocalNoon(kYear, nMonth, nDay);
        m_pDlg = std::make_unique<CViewerDlg>(
            nullptr, [this] { return m_nNow; }, strFolder);
        ASSERT_TRUE(m_pDlg->Create());
        m_pDlg->m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pDlg->m_hWnd));
    }

    void WriteYear(const std::string& strText) { WriteFile(kTextFile, strText); }
    // The comment of a start in this folder that fails for that reason.
    static std::string LoadFailure(const char* pszReason)
    {
        return LoadFailureText(InCurrentFolder(kTextFile), pszReason);
    }

    CViewerDlg& Dlg() { return *m_pDlg; }
    CWnd* Item(int nID) { return m_pDlg->GetDlgItem(nID); }
    // IDC_SCRIPTURE or IDC_COMMENT: the panel object attached to the control.
    CTextPanel& Panel(int nID) { return *static_cast<CTextPanel*>(Item(nID)); }
    std::string Caption() { return m_pDlg->GetWindowText(); }

    int SelectorCount() { return static_cast<int>(Item(IDC_DATE_SELECTOR)->SendMessage(CB_GETCOUNT)); }
    int Selection() { return static_cast<int>(Item(IDC_DATE_SELECTOR)->SendMessage(CB_GETCURSEL)); }
    std::string Label(int nPosition)
    {
        CWnd* pSelector = Item(IDC_DATE_SELECTOR);
        const LRESULT nLength = pSelector->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nPosition));
        if (nLength == CB_ERR)
            return "<none>";
        std::string strLabel(static_cast<std::size_t>(nLength) + 1, '\0');
        pSelector->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nPosition), reinterpret_cast<LPARAM>(strLabel.data()));
        strLabel.resize(static_cast<std::size_t>(nLength));
        return strLabel;
    }

    // The control that holds (or would hold, were the window active) the focus.
    int FocusedId()
    {
        QWidget* pFocus = m_pDlg->m_hWnd->focusWidget();
        CWnd* pWnd = pFocus != nullptr ? CWnd::FromHandle(pFocus) : nullptr;
        return pWnd != nullptr ? platform::ControlId(pWnd) : 0;
    }

    void Click(int nID) { QTest::mouseClick(Item(nID)->m_hWnd, Qt::LeftButton); }
    void Key(int nID, Qt::Key key) { QTest::keyClick(Item(nID)->m_hWnd, key); }

    // Paints the whole dialog into m_image.
    void Render() { m_image = platform::RenderWindow(m_pDlg.get()); }
    // What a control paints, as Qt's painter is asked to draw it.
    platform::PaintRecord Painted(int nID) { return platform::RecordPaint(Item(nID)); }
    // The lines of text a control shows, from the top.
    std::vector<platform::PaintedText> Lines(int nID) { return Painted(nID).Lines(); }
    // The text lines a panel shows, joined with line feeds.
    std::string DrawnText(int nID)
    {
        std::string strText;
        for (const auto& line : Lines(nID)) {
            if (!strText.empty())
                strText += '\n';
            strText += line.text.toStdString();
        }
        return strText;
    }
    // Whether the panel shows its scroll bar.
    bool BarShown(int nID)
    {
        const auto* pBar = Item(nID)->m_hWnd->findChild<QScrollBar*>();
        return pBar != nullptr && pBar->isVisible();
    }

    ScopedTimeZone m_zone { "UTC" };
    TempFolder m_folder;
    std::time_t m_nNow = 0;
    std::unique_ptr<CViewerDlg> m_pDlg;
    QImage m_image;
};

} // namespace test
