/*
 * Finds the vertical dots per inch: a positive override from the test hooks wins, then the primary
 * screen's rounded logical value, then 96 without a screen.
 */
#include "platform/detail/ScreenResolution.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/detail/TestHooks.h"

namespace platform::detail {
namespace {
constexpr int kFallbackDotsPerInch = 96;
}

int ScreenLogPixelsY()
{
    if (const int nOverride = Hooks().nScreenDotsPerInch; nOverride > 0)
        return nOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return kFallbackDotsPerInch;
    return qRound(screen->logicalDotsPerInchY());
}

} // namespace platform::detail
