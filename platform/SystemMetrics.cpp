#include "platform/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Constants.h"

namespace {

constexpr int kBorderWidth = 1;
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;
constexpr int kFallbackDotsPerInch = 96;

int g_nResolutionOverride = 0; // 0: ask the screen

} // namespace

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorderWidth;
    case SM_CXICON:
    case SM_CYICON:
        return kIconSize;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return kSmallIconSize;
    default:
        return 0;
    }
}

namespace platform {

int ScreenLogPixelsY()
{
    if (g_nResolutionOverride > 0)
        return g_nResolutionOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return kFallbackDotsPerInch;
    return qRound(screen->logicalDotsPerInchY());
}

ScopedScreenResolution::ScopedScreenResolution(int nDotsPerInch)
    : m_nPrevious(g_nResolutionOverride)
{
    g_nResolutionOverride = nDotsPerInch;
}

ScopedScreenResolution::~ScopedScreenResolution()
{
    g_nResolutionOverride = m_nPrevious;
}

} // namespace platform
