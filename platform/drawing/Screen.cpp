/*
 * Answers questions about the primary screen through Qt, with fixed values when there is no screen
 * to ask. PrimaryScreen is the common gate: it turns to Qt's GUI class only after
 * HasGuiApplication has confirmed that such an application exists.
 */
#include "platform/drawing/Screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// 96 dots per inch, the answer when there is no screen to ask.
constexpr double kDefaultTwipsPerPixel = 15.0;
constexpr int kDefaultDepth = 24;
constexpr double kFarthestPixel = 1 << 30;

const QScreen* PrimaryScreen() {
    return HasGuiApplication() ? QGuiApplication::primaryScreen() : nullptr;
}

double TwipsPerPixel(double dotsPerInch) {
    // Also false for NaN.
    if (!(dotsPerInch > 0.0)) {
        return kDefaultTwipsPerPixel;
    }
    return kTwipsPerInch / dotsPerInch;
}

} // namespace

bool HasGuiApplication() {
    // The cast also gives null for a plain QCoreApplication, as in a console program.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

double TwipsPerPixelX() {
    const QScreen* screen = PrimaryScreen();
    return screen == nullptr ? kDefaultTwipsPerPixel : TwipsPerPixel(screen->logicalDotsPerInchX());
}

double TwipsPerPixelY() {
    const QScreen* screen = PrimaryScreen();
    return screen == nullptr ? kDefaultTwipsPerPixel : TwipsPerPixel(screen->logicalDotsPerInchY());
}

int PixelsFromTwips(double twips, double twipsPerPixel) {
    // Clamped before rounding, so that the result fits an int. 100 twips at 15 per pixel are 6.67,
    // which gives 7.
    return static_cast<int>(std::lround(std::clamp(twips / twipsPerPixel, -kFarthestPixel, kFarthestPixel)));
}

int ScreenDepth() {
    const QScreen* screen = PrimaryScreen();
    if (screen == nullptr || screen->depth() <= 0) {
        return kDefaultDepth;
    }
    return screen->depth();
}

void YieldToEventLoop() {
    if (QCoreApplication::instance() != nullptr) {
        // Event handlers run inside this call, so state the caller relies on may have changed when
        // it returns.
        QCoreApplication::processEvents();
    }
}

} // namespace ambrel
