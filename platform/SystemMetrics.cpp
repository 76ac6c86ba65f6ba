#include "platform/SystemMetrics.h"

#include "platform/Constants.h"

namespace {
constexpr int kBorderWidth = 1;
constexpr int kIconSize = 32;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXBORDER:
        return kBorderWidth;
    case SM_CXICON:
    case SM_CYICON:
        return kIconSize;
    default:
        return 0;
    }
}
