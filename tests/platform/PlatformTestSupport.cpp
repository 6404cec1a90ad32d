#include "PlatformTestSupport.h"

#include <QGuiApplication>

namespace ambrel::test {

::testing::AssertionResult PixelsAre(const Surface& actual,
                                     const std::function<ColorRef(std::int32_t, std::int32_t)>& expected) {
    for (std::int32_t y = 0; y < actual.Height(); ++y) {
        for (std::int32_t x = 0; x < actual.Width(); ++x) {
            const ColorRef want = expected(x, y) & 0x00FFFFFFu;
            const ColorRef got = actual.Pixel(x, y);
            if (got != want) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                     << got << ", expected 0x" << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

Surface Patterned(std::int32_t width, std::int32_t height, ColorRef seed) {
    Surface surface(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            surface.SetPixel(
                x, y,
                (seed + static_cast<ColorRef>(x) * 0x010305u + static_cast<ColorRef>(y) * 0x070B0Du) &
                    0x00FFFFFFu);
        }
    }
    return surface;
}

DistinctPalette::DistinctPalette() : previous_(QGuiApplication::palette()) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r == QPalette::NoRole) {
                continue;
            }
            palette.setColor(group, r, QColor::fromRgb(ToQRgb(Colour(group, r))));
        }
    }
    QGuiApplication::setPalette(palette);
}

DistinctPalette::~DistinctPalette() {
    QGuiApplication::setPalette(previous_);
}

ColorRef DistinctPalette::Colour(QPalette::ColorGroup group, QPalette::ColorRole role) {
    // Red counts the role, green the group; blue keeps the value away from black and white.
    const auto red = static_cast<ColorRef>(10 + 9 * static_cast<int>(role));
    const auto green = static_cast<ColorRef>(40 + 60 * static_cast<int>(group));
    return red | (green << 8) | (0x5Au << 16);
}

} // namespace ambrel::test
