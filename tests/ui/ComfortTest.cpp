// The main dialog for assistive technology, the keyboard and the clipboard:
// what the panels and the credit strip tell Qt's accessibility, the keys
// that make the panels' text larger and smaller for the session and scroll
// the panels, and Ctrl+C, which copies the day shown.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <utility>
#include <vector>

#include "core/CoreStrings.h"
#include "platform/Clipboard.h"
#include "platform/testing/ClipboardText.h"
#include "platform/testing/ControlId.h"
#include "tests/platform/AccessibleRow.h"
#include "tests/support/CaseName.h"
#include "tests/ui/ViewerFixture.h"

namespace {

// Qt keeps the interface it returns in its own cache, so callers must not delete it. It is asked
// for anew at each call and used at once, which lets the same control be read again after the day
// has changed.
QAccessibleInterface* Accessible(CWnd* pWnd)
{
    return QAccessible::queryAccessibleInterface(pWnd->m_hWnd);
}
std::string AccessibleName(CWnd* pWnd)
{
    return Accessible(pWnd)->text(QAccessible::Name).toStdString();
}
// In this dialog the name says which control it is, while the description carries the text shown,
// so the tests read the day's words from here.
std::string AccessibleDescription(CWnd* pWnd)
{
    return Accessible(pWnd)->text(QAccessible::Description).toStdString();
}

// Adds the accessibility, key and font helpers to ViewerTest. The parameterised suites below
// derive from it too, so a change to a helper reaches them as well.
class ComfortTest : public test::ViewerTest {
protected:
    // The file has to be in the folder before the dialog opens; opening without it gives the load
    // error tested further down. March 1 is day 60 because 2026 is no leap year: 31 + 28 + 1.
    void OpenYear()
    {
        WriteYear(test::FullYear());
        Open(3, 1); // day 60
    }
    // The key goes to whatever holds the focus, as from a real keyboard, and not to a panel. The
    // dialog must therefore pick it up on its way to the date selector.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The pixel size of the font the panel's text was drawn in.
    int DrawnFontPixels(int nID)
    {
        // An empty panel gives 0, which matches none of the expected sizes, so a panel that drew
        // nothing fails the comparison instead of crashing on front().
        const auto lines = Lines(nID);
        return lines.empty() ? 0 : lines.front().font.pixelSize();
    }
};

// --- Accessibility ------------------------------------------------------------

TEST_F(ComfortTest, PanelsAndCreditStripReadAsNamedStaticTextOfWhatTheyShow)
{
    OpenYear();
    // std::pair deduces const char* for the names, so literals of different lengths still give one
    // pair type, which the braced list needs. The comparison below is with a std::string and so by
    // content.
    for (const auto& [nID, pszName] : { std::pair { IDC_SCRIPTURE, "Scripture" }, std::pair { IDC_COMMENT, "Comment" },
             std::pair { IDC_CREDIT, "Credit" } }) {
        EXPECT_EQ(Accessible(Item(nID))->role(), QAccessible::StaticText) << nID;
        EXPECT_EQ(AccessibleName(Item(nID)), pszName);
    }
    EXPECT_EQ(AccessibleDescription(Item(IDC_SCRIPTURE)), ScriptureOf(60));
    EXPECT_EQ(AccessibleDescription(Item(IDC_COMMENT)), CommentOf(60));
    // The end offset is exclusive: 0 to 7 gives the seven letters of "Comment".
    EXPECT_EQ(Accessible(Item(IDC_COMMENT))->textInterface()->text(0, 7).toStdString(), "Comment");
    EXPECT_EQ(AccessibleDescription(Item(IDC_CREDIT)),
        "From Examining the Scriptures Daily published by Watchtower Bible and Tract Society");

    // The same controls are asked again after the move, so a description set once at opening and
    // not renewed would fail here.
    Click(IDC_NEXT_DAY);
    EXPECT_EQ(AccessibleDescription(Item(IDC_SCRIPTURE)), ScriptureOf(61));
    EXPECT_EQ(AccessibleDescription(Item(IDC_COMMENT)), CommentOf(61));
    EXPECT_EQ(Accessible(Item(IDC_COMMENT))->text(QAccessible::Value).toStdString(), CommentOf(61));
}

// A screen reader stays in the date selector while the user moves between
// days: the selector is labelled, and its description is the day's texts.
TEST_F(ComfortTest, DateSelectorIsLabelledAndDescribedByTheDaysTexts)
{
    OpenYear();
    CWnd* pSelector = Item(IDC_DATE_SELECTOR);
    const auto labels = Accessible(pSelector)->relations(QAccessible::Label);
    // Asserted, not expected, because the next line takes front() of the list.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Date");
    // The two texts are joined by one line end, scripture first. The test of the failed start
    // shows the other case, where an empty scripture brings no line end with it.
    EXPECT_EQ(AccessibleDescription(pSelector), ScriptureOf(60) + "\n" + CommentOf(60));
    Key(IDC_DATE_SELECTOR, Qt::Key_Down);
    // The selector's own name is the label of the chosen day, while "Date" comes through the label
    // relation, so the name changes with the key and the relation need not.
    EXPECT_EQ(AccessibleName(pSelector), "March 02");
    EXPECT_EQ(AccessibleDescription(pSelector), ScriptureOf(61) + "\n" + CommentOf(61));
}

// The panels first, top to bottom, then the buttons and the selector in
// their tab order; the frame last.
TEST_F(ComfortTest, WindowReadsInTheOrderItShows)
{
    OpenYear();
    QAccessibleInterface* dialog = Accessible(&Dlg());
    std::vector<int> ids;
    for (int i = 0; i < dialog->childCount(); ++i) {
        // A child that yields no CWnd is passed over and leaves no gap in the list.
        if (CWnd* pChild = CWnd::FromHandle(qobject_cast<QWidget*>(dialog->child(i)->object())))
            ids.push_back(platform::ControlId(pChild));
    }
    // Comparing whole vectors checks the order and the number of children together, so a control
    // added to the dialog must be entered here at its place. The frame's id is the -1 at the end.
    EXPECT_EQ(ids,
        (std::vector<int> { IDC_SCRIPTURE, IDC_COMMENT, IDC_CREDIT, IDOK, IDC_NEXT_DAY, IDC_PREVIOUS_DAY,
            IDC_DATE_SELECTOR, IDC_TODAY, -1 }));
}

// The same words saved as UTF-8 and in the Western code page: the panels
// draw the same characters, and assistive technology reads them.
struct EncodingRow {
    const char* pszName;
    // Raw bytes as they go into the yearly file, not yet characters.
    std::string strScripture;
    std::string strComment;
};

class EncodingTest
    : public ComfortTest
    , public ::testing::WithParamInterface<EncodingRow> { };

TEST_P(EncodingTest, PanelsShowTheSameCharacters)
{
    WriteYear(test::YearWithDay60(GetParam().strScripture, GetParam().strComment));
    Open(3, 1);
    Render();
    // The expected text is the same for both rows, so the western bytes must have been converted
    // on loading: \x93 has to come back as U+201C and \x80 as the euro sign U+20AC.
    const std::string strScripture = "\u201CLove\u201D \u2014 caf\u00E9, \u00BD";
    const std::string strComment = "Na\u00EFve \u00FCber \u20AC5 \u2026 fa\u00E7ade";
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), strScripture);
    EXPECT_EQ(DrawnText(IDC_COMMENT), strComment);
    EXPECT_EQ(AccessibleDescription(Item(IDC_SCRIPTURE)), strScripture);
    EXPECT_EQ(AccessibleDescription(Item(IDC_COMMENT)), strComment);
}

// Some literals are split because a hex escape takes in every hex digit that follows. Written in
// one piece, \xBC before "ber" would swallow the b and the e; the same holds before "5" and "ade".
// Keep the splits when changing the words.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodingTest,
    ::testing::Values(EncodingRow { "utf8", "\xE2\x80\x9CLove\xE2\x80\x9D \xE2\x80\x94 caf\xC3\xA9, \xC2\xBD",
                          "Na\xC3\xAFve \xC3\xBC"
                          "ber \xE2\x82\xAC"
                          "5 \xE2\x80\xA6 fa\xC3\xA7"
                          "ade" },
        EncodingRow { "western", "\x93Love\x94 \x97 caf\xE9, \xBD",
            "Na\xEFve \xFC"
            "ber \x80"
            "5 \x85 fa\xE7"
            "ade" }),
    CaseName());

class ControlNameTest
    : public ComfortTest
    , public ::testing::WithParamInterface<test::AccessibleRow> { };

TEST_P(ControlNameTest, ControlIsNamedForAssistiveTechnology)
{
    OpenYear();
    // The row for the selector expects "March 01", so it depends on OpenYear opening on day 60;
    // the button names do not depend on the day.
    test::ExpectAccessible(Item(GetParam().nID)->m_hWnd, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlNameTest,
    ::testing::Values(test::AccessibleRow { "exit", IDOK, QAccessible::Button, "Exit" },
        test::AccessibleRow { "next_day", IDC_NEXT_DAY, QAccessible::Button, "Next Day" },
        test::AccessibleRow { "previous_day", IDC_PREVIOUS_DAY, QAccessible::Button, "Previous Day" },
        test::AccessibleRow { "today", IDC_TODAY, QAccessible::Button, "Today" },
        test::AccessibleRow { "date_selector_by_the_day_shown", IDC_DATE_SELECTOR, QAccessible::ComboBox, "March 01" }),
    CaseName());

TEST_F(ComfortTest, AfterAFailedStartTheCommentPanelReadsTheLoadError)
{
    Open(3, 1); // no yearly file in the folder
    // The load error takes the comment's place in the viewer, which is why the comment panel shows
    // and reads it without a path of its own.
    const std::string strError = Dlg().GetViewer().m_strComment;
    ASSERT_EQ(strError, LoadFailure("no such file"));
    EXPECT_EQ(Accessible(Item(IDC_COMMENT))->text(QAccessible::Value).toStdString(), strError);
    EXPECT_EQ(AccessibleDescription(Item(IDC_SCRIPTURE)), "");
    // The error stands alone, with no line end before it, although the scripture normally comes
    // first.
    EXPECT_EQ(AccessibleDescription(Item(IDC_DATE_SELECTOR)), strError);
}

// --- Text size for the session --------------------------------------------------

struct ZoomRow {
    const char* pszName;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    // Tenths of a point, so 110 is 11 points.
    int nExpectedTenths;
    int nExpectedPixels; // at 96 dots per inch: tenths * 96 / 720, truncated
};

class ZoomTest
    : public ComfortTest
    , public ::testing::WithParamInterface<ZoomRow> { };

TEST_P(ZoomTest, KeysSizeBothPanelsAndLeaveTheDayAndFocus)
{
    OpenYear();
    // Taken before the keys are pressed, so that the comparison below shows they left the day
    // alone.
    const std::string strCaption = Caption();
    for (const auto& [key, modifiers] : GetParam().keys)
        Press(key, modifiers);
    EXPECT_EQ(Panel(IDC_SCRIPTURE).GetTextTenths(), GetParam().nExpectedTenths);
    EXPECT_EQ(Panel(IDC_COMMENT).GetTextTenths(), GetParam().nExpectedTenths);
    // The drawn font is checked besides the stored size, since a panel could take the new number
    // and still paint in the old font.
    EXPECT_EQ(DrawnFontPixels(IDC_SCRIPTURE), GetParam().nExpectedPixels);
    EXPECT_EQ(DrawnFontPixels(IDC_COMMENT), GetParam().nExpectedPixels);
    EXPECT_EQ(Caption(), strCaption);
    // Selection counts from 0, so day 60 is entry 59.
    EXPECT_EQ(Selection(), 59);
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
}

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
// Qt marks keys of the numeric pad with an extra modifier, so a handler that compares for exactly
// Ctrl would miss them; the pad rows guard against that.
constexpr Qt::KeyboardModifiers kCtrlPad = Qt::ControlModifier | Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The round brackets choose the constructor that takes a count and a value: Times(2, Qt::Key_Plus,
// kCtrlPad) is two equal presses. The count must not be negative, as the cast would turn it into a
// huge one.
std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> Times(int nCount, Qt::Key key, Qt::KeyboardModifiers mods)
{
    return std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>(static_cast<std::size_t>(nCount), { key, mods });
}

// A press changes the size by 10 tenths. 110 * 96 / 720 is 14.67, cut to 14 pixels. Eight presses
// down would reach 20 but stop at 60 after the fourth; twenty up would reach 300 but stop at 240
// after the fourteenth. The rows go past the limits on purpose, to show that further presses
// change nothing.
INSTANTIATE_TEST_SUITE_P(Keys, ZoomTest,
    ::testing::Values(ZoomRow { "normal_at_start", {}, 100, 13 },
        ZoomRow { "control_equals_one_point_larger", { { Qt::Key_Equal, kCtrl } }, 110, 14 },
        ZoomRow { "control_shift_plus", { { Qt::Key_Plus, kCtrlShift } }, 110, 14 },
        ZoomRow { "keypad_plus_twice", Times(2, Qt::Key_Plus, kCtrlPad), 120, 16 },
        ZoomRow { "control_minus_one_point_smaller", { { Qt::Key_Minus, kCtrl } }, 90, 12 },
        ZoomRow { "keypad_minus", { { Qt::Key_Minus, kCtrlPad } }, 90, 12 },
        ZoomRow { "control_zero_normal_again",
            { { Qt::Key_Equal, kCtrl }, { Qt::Key_Equal, kCtrl }, { Qt::Key_0, kCtrl } }, 100, 13 },
        ZoomRow { "keypad_zero_normal_again", { { Qt::Key_Minus, kCtrl }, { Qt::Key_0, kCtrlPad } }, 100, 13 },
        ZoomRow { "never_below_six_points", Times(8, Qt::Key_Minus, kCtrl), 60, 8 },
        ZoomRow { "never_above_twenty_four_points", Times(20, Qt::Key_Equal, kCtrl), 240, 32 },
        ZoomRow { "plus_without_control_does_nothing", { { Qt::Key_Equal, Qt::NoModifier } }, 100, 13 }),
    CaseName());

TEST_F(ComfortTest, TextThatNoLongerFitsScrollsToItsLastLine)
{
    WriteYear(test::YearWithDay60(test::kLongScripture, CommentOf(60)));
    Open(3, 1);
    Render();
    CTextPanel& scripture = Panel(IDC_SCRIPTURE);
    // Without this the bar found after enlarging would prove nothing, as it could have been there
    // from the start.
    ASSERT_FALSE(BarShown(IDC_SCRIPTURE));
    // Fourteen steps of 10 tenths lead from 100 to 240, the largest size.
    for (int i = 0; i < 14; ++i)
        Press(Qt::Key_Equal);
    Render();
    ASSERT_TRUE(BarShown(IDC_SCRIPTURE)) << "the day's scripture is taller than its panel at 24 points";

    scripture.SetScrollOffset(1 << 20); // clamped to the end
    const auto lines = Lines(IDC_SCRIPTURE);
    ASSERT_FALSE(lines.empty());
    CRect rcPanel;
    scripture.GetClientRect(rcPanel);
    EXPECT_GT(scripture.GetScrollOffset(), 0);
    // QRect's bottom() is the last row inside, CRect's bottom the first row outside, hence the +
    // 1: a line at 0 with a height of 20 has bottom() 19 and still fits a panel whose bottom is
    // 20.
    EXPECT_LE(lines.back().rect.bottom() + 1, rcPanel.bottom) << "the last line is in view";
    const std::string strScripture = test::kLongScripture;
    const std::string strLastWord = strScripture.substr(strScripture.rfind(' ') + 1);
    EXPECT_TRUE(lines.back().text.endsWith(QString::fromStdString(strLastWord))) << lines.back().text.toStdString();
}

struct ScrollKeysRow {
    const char* pszName;
    int nPanel;
    Qt::KeyboardModifiers modifiers;
    // The size at which the text of nPanel overflows; without overflow there is nothing to scroll.
    int nTenths;
    int nOtherPanel;
};

class ScrollKeysTest
    : public ComfortTest
    , public ::testing::WithParamInterface<ScrollKeysRow> { };

// Neither panel takes the focus: keys with Ctrl scroll the comment, with
// Ctrl+Shift the scripture, while the focus stays in the date selector.
TEST_P(ScrollKeysTest, ModifiersWithTheMovingKeysScrollThePanelThatTakesNoFocus)
{
    const ScrollKeysRow& row = GetParam();
    WriteYear(test::YearWithDay60(test::kLongScripture, test::LongComment()));
    Open(3, 1);
    CTextPanel& panel = Panel(row.nPanel);
    // Set on this panel directly, since the zoom keys would enlarge the other one too.
    panel.SetTextTenths(row.nTenths);
    Render();
    ASSERT_TRUE(BarShown(row.nPanel));

    Press(Qt::Key_Down, row.modifiers);
    const int nLine = panel.GetScrollOffset();
    EXPECT_GT(nLine, 0);
    Press(Qt::Key_PageDown, row.modifiers);
    EXPECT_GT(panel.GetScrollOffset(), nLine) << "a page is at least a line";
    Press(Qt::Key_End, row.modifiers);
    const auto lines = Lines(row.nPanel);
    ASSERT_FALSE(lines.empty());
    const std::string strText = row.nPanel == IDC_COMMENT ? test::LongComment() : test::kLongScripture;
    // The whole text must end with the last line drawn, because wrapping decides how much of it
    // that line holds.
    EXPECT_TRUE(QString::fromStdString(strText).endsWith(lines.back().text)) << lines.back().text.toStdString();
    CRect rcPanel;
    panel.GetClientRect(rcPanel);
    // Stricter than the check in the test above: three pixels must stay free below the last line.
    EXPECT_LE(lines.back().rect.bottom() + 1, rcPanel.bottom - 3) << "the last line whole";
    const int nEnd = panel.GetScrollOffset();
    Press(Qt::Key_PageUp, row.modifiers);
    EXPECT_LT(panel.GetScrollOffset(), nEnd);
    Press(Qt::Key_Home, row.modifiers);
    EXPECT_EQ(panel.GetScrollOffset(), 0);
    // One more step up at the top must leave the offset at 0, not take it below.
    Press(Qt::Key_Up, row.modifiers);
    EXPECT_EQ(panel.GetScrollOffset(), 0);

    EXPECT_EQ(Panel(row.nOtherPanel).GetScrollOffset(), 0) << "the other panel stays";
    EXPECT_EQ(Selection(), 59) << "the date selector saw none of these keys";
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
}

// The long comment overflows at the normal size, but the long scripture does so only when
// enlarged, so its row starts at the largest size.
INSTANTIATE_TEST_SUITE_P(Panels, ScrollKeysTest,
    ::testing::Values(ScrollKeysRow { "comment_with_control", IDC_COMMENT, Qt::ControlModifier,
                          CTextPanel::kNormalTextTenths, IDC_SCRIPTURE },
        ScrollKeysRow { "scripture_at_24_points_with_control_shift", IDC_SCRIPTURE,
            Qt::ControlModifier | Qt::ShiftModifier, CTextPanel::kLargestTextTenths, IDC_COMMENT }),
    CaseName());

TEST_F(ComfortTest, TextSizeIsNotKeptForTheNextRun)
{
    OpenYear();
    Press(Qt::Key_Equal);
    ASSERT_EQ(Panel(IDC_COMMENT).GetTextTenths(), 110);
    // The old dialog is destroyed before the new one opens, while the yearly file stays. Both live
    // in one process, so a size kept in a static variable would be caught as well.
    m_pDlg.reset();
    Open(3, 1);
    EXPECT_EQ(Panel(IDC_COMMENT).GetTextTenths(), 100);
    EXPECT_EQ(DrawnFontPixels(IDC_COMMENT), 13);
}

// --- Copying the day ----------------------------------------------------------

TEST_F(ComfortTest, ControlCCopiesCaptionScriptureAndCommentOfTheDayShown)
{
    OpenYear();
    Press(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
        "Quorvel for Sunday, March 01\n\n" + ScriptureOf(60) + "\n\n" + CommentOf(60) + "\n");
    Click(IDC_NEXT_DAY);
    // Ctrl+Insert is the second key for copying and must give the same layout: caption, scripture
    // and comment with an empty line between them, and one line end at the close.
    Press(Qt::Key_Insert);
    EXPECT_EQ(platform::ClipboardText(),
        "Quorvel for Monday, March 02\n\n" + ScriptureOf(61) + "\n\n" + CommentOf(61) + "\n");
    EXPECT_EQ(Selection(), 60) << "copying moves nothing";
}

// What is pasted holds no command: control characters but the line ends
// and tabs are dropped, and each text reads as its panel reads it.
TEST_F(ComfortTest, ControlCCopiesTheCharactersWithoutControls)
{
    // The scripture is in Western bytes and the comment in UTF-8, so the encoding cannot be
    // settled once for the whole file. The escape \x1B goes and leaves "[2J", the tab stays, and
    // \xC2\x9B, which is the control character U+009B, goes and leaves "31m". The literals are
    // split so that the hex escapes end where they should.
    WriteYear(test::YearWithDay60("\x93"
                                  "Caf\xE9\x94\x1B[2J\tend",
        "\xE2\x80\x94 \xC2\x9B"
        "31m red\x07"));
    Open(3, 1);
    Press(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QString::fromUtf8("Quorvel for Sunday, March 01\n\n\u201CCaf\u00E9\u201D[2J\tend\n\n\u2014 31m red\n"));
}

// Without the yearly file the window shows the reason and the load error
// text, path and all: Ctrl+C copies them under the caption.
TEST_F(ComfortTest, ControlCCopiesTheReasonAndTheLoadErrorText)
{
    Open(3, 1); // no yearly file
    // Puts known text on the clipboard first, so a Ctrl+C that did nothing would show up as
    // "kept".
    SetClipboardText("kept");
    Press(Qt::Key_C);
    const std::string strCopied = platform::ClipboardText();
    // With no day loaded the caption has no date, and the empty scripture adds no empty lines of
    // its own.
    EXPECT_EQ(strCopied, "Quorvel\n\n" + LoadFailure("no such file") + "\n");
    EXPECT_NE(strCopied.find(InCurrentFolder(test::kTextFile)), std::string::npos)
        << "the path the file was looked for at";
}

} // namespace
