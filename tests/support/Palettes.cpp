/*
 * Replaces the application's palette for the lifetime of an object, and builds a palette in which
 * the colour itself tells its role and group. Filling the palette and looking up an expected
 * colour go through the same formula, so the two cannot drift apart.
 */
#include "tests/support/Palettes.h"

#include "platform/drawing/Surface.h"

#include <QGuiApplication>

namespace ambrel::test {

namespace {

QPalette MakeDistinctPalette() {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r == QPalette::NoRole) {
                continue;
            }
            palette.setColor(group, r, QColor::fromRgb(ToQRgb(DistinctPalette::Colour(group, r))));
        }
    }
    return palette;
}

} // namespace

ScopedPalette::ScopedPalette(const QPalette& palette) : previous_(QGuiApplication::palette()) {
    QGuiApplication::setPalette(palette);
}

ScopedPalette::~ScopedPalette() {
    QGuiApplication::setPalette(previous_);
}

DistinctPalette::DistinctPalette() : ScopedPalette(MakeDistinctPalette()) {}

ColorRef DistinctPalette::Colour(QPalette::ColorGroup group, QPalette::ColorRole role) {
    // Red counts the role, green the group; blue keeps the value away from black and white.
    const auto red = static_cast<ColorRef>(10 + 9 * static_cast<int>(role));
    const auto green = static_cast<ColorRef>(40 + 60 * static_cast<int>(group));
    // Red goes in the low byte: role 10 in group 1 gives red 100, green 100 and blue 0x5A, that is
    // 0x5A6464.
    return red | (green << 8) | (0x5Au << 16);
}

} // namespace ambrel::test
