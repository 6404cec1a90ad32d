/*
 * Compares a surface with a function that gives the expected colour for each place, and looks up
 * the live system colours such expectations are built from. PixelsAre returns its verdict for the
 * caller to assert, while Sys records a failure itself and lets the test go on.
 */
#include "ImageCompare.h"

#include "platform/SystemColors.h"

#include <QString>

namespace ambrel::test {

::testing::AssertionResult PixelsAre(const Surface& actual, std::int32_t width, std::int32_t height,
                                     const std::function<ColorRef(std::int32_t, std::int32_t)>& expected) {
    // Checked first, so that the loops ask only for pixels the surface has.
    if (actual.Width() != width || actual.Height() != height) {
        return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height()
                                             << ", expected " << width << "x" << height;
    }
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const ColorRef want = expected(x, y);
            const ColorRef got = actual.Pixel(x, y);
            if (got != want) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is 0x" << QString::number(got, 16).toStdString()
                       << ", expected 0x" << QString::number(want, 16).toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

ColorRef Sys(std::uint32_t index) {
    const auto colour = SystemColor(index);
    EXPECT_TRUE(colour.has_value()) << "system colour " << index;
    // EXPECT does not stop the test, so an unknown index still needs a value to return.
    return colour.value_or(kInvalidColor);
}

} // namespace ambrel::test
