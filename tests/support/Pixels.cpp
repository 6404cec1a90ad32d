/*
 * Compares drawn surfaces with expected colours and fetches live system colours and screen
 * contents for window tests. Expected pixels come from a function of x and y, so a test can
 * describe a pattern without a stored image.
 */
#include "tests/support/Pixels.h"

#include "platform/drawing/SystemColors.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace ambrel::test {

::testing::AssertionResult PixelsAre(const Surface& actual, const ExpectedPixels& expected) {
    for (std::int32_t y = 0; y < actual.Height(); ++y) {
        for (std::int32_t x = 0; x < actual.Width(); ++x) {
            // The mask is applied to the expected value alone, so a stray high byte in the
            // surface's pixel counts as a difference.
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

::testing::AssertionResult PixelsAre(const Surface& actual, std::int32_t width, std::int32_t height,
                                     const ExpectedPixels& expected) {
    // The other overload walks the surface's own size and would accept an empty one.
    if (actual.Width() != width || actual.Height() != height) {
        return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height()
                                             << ", expected " << width << "x" << height;
    }
    return PixelsAre(actual, expected);
}

ColorRef Centre(const Surface& image) {
    return image.Pixel(image.Width() / 2, image.Height() / 2);
}

ColorRef Sys(std::uint32_t index) {
    const auto colour = SystemColor(index);
    EXPECT_TRUE(colour.has_value()) << "system colour " << index;
    // EXPECT_TRUE does not stop the test, so the caller still needs a value to go on with.
    return colour.value_or(kInvalidColor);
}

QImage OnScreen(QWidget& window) {
    QCoreApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace ambrel::test
