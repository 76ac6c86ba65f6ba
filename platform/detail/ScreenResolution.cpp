/*
 * Reads the primary screen's logical resolution from Qt, rounded to a whole number, or gives 96
 * when there is no screen.
 */
#include "platform/detail/ScreenResolution.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::detail {
namespace {
constexpr int kFallbackDotsPerInch = 96;
}

int ScreenLogPixelsY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return kFallbackDotsPerInch;
    return qRound(screen->logicalDotsPerInchY());
}

} // namespace platform::detail
