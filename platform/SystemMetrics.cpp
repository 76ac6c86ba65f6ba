#include "platform/SystemMetrics.h"

#include "platform/Constants.h"
#include "platform/detail/ScreenResolution.h"

namespace {
constexpr int kBorderWidth = 1;
constexpr int kIconSize = 32;
// A scroll bar is 16 pixels wide at 96 dots per inch and grows with the
// resolution, as the text beside it does.
constexpr int kScrollBarWidthAt96 = 16;
constexpr int kBaseDotsPerInch = 96;
} // namespace

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXBORDER:
        return kBorderWidth;
    case SM_CXICON:
    case SM_CYICON:
        return kIconSize;
    case SM_CXVSCROLL:
        return (kScrollBarWidthAt96 * platform::detail::ScreenLogPixelsY() + kBaseDotsPerInch / 2) / kBaseDotsPerInch;
    default:
        return 0;
    }
}
