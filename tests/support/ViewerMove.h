#pragma once

#include "viewer/CDayViewer.h"

// The four ways the user moves between days: the buttons Today, Next Day and
// Previous Day, and a pick in the date selector.
enum class ViewerMove { Today, Next, Previous, Pick };

// nPosition is the picked list position; the buttons take none.
inline void MakeMove(CDayViewer& viewer, ViewerMove move, int nPosition = 0)
{
    switch (move) {
    case ViewerMove::Today:
        viewer.GoToday();
        break;
    case ViewerMove::Next:
        viewer.GoNext();
        break;
    case ViewerMove::Previous:
        viewer.GoPrevious();
        break;
    case ViewerMove::Pick:
        viewer.GoToListPosition(nPosition);
        break;
    }
}
