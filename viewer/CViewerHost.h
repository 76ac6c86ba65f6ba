#pragma once

#include <string>

// What the day viewer asks of the window that shows it. The viewer never
// touches a window itself: the main dialog (or the console front end)
// implements these six requests. None of them reports anything back.
class CViewerHost {
public:
    virtual ~CViewerHost() = default;

    // The day list becomes empty.
    virtual void ResetDayList() = 0;
    // The label goes into the day list at that position. The viewer always
    // gives the next free position, so the labels stand in day order.
    virtual void InsertDayLabel(int nPosition, const std::string& strLabel) = 0;
    // That position becomes the selected one; a position that holds no
    // label leaves the date selector without a selection.
    virtual void SelectDayListPosition(int nPosition) = 0;
    // The date selector receives the keyboard focus.
    virtual void FocusDayList() = 0;
    // The main window's caption becomes that text.
    virtual void SetCaption(const std::string& strText) = 0;
    // The scripture, comment and credit panels repaint from the viewer's
    // current texts.
    virtual void RefreshPanels() = 0;
};
