/*
 * Places a square of device pixels around a centre, and averages a grab channel by channel, using
 * topLeft to match its pixels to the screens.
 */
#include "controls/pick/SampleSquare.h"

#include <array>
#include <cstdint>

namespace ambrel {

QRect SampleSquare(const QPoint& centre, int side) {
    // Side 7 gives half 3, so centre 10 spans 7 to 13; an even side would reach one pixel further
    // left and up.
    const int half = side / 2;
    return {centre - QPoint(half, half), QSize(side, side)};
}

std::optional<QRgb> MeanOnScreens(const QImage& grab, const QPoint& topLeft, const QList<QRect>& screens) {
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t count = 0;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            const QPoint at = topLeft + QPoint(x, y);
            // A flag, so a pixel on overlapping screens still counts once.
            bool onScreen = false;
            for (const QRect& screen : screens) {
                onScreen = onScreen || screen.contains(at);
            }
            if (!onScreen) {
                continue;
            }
            const QRgb pixel = grab.pixel(x, y);
            sum[0] += static_cast<std::uint64_t>(qRed(pixel));
            sum[1] += static_cast<std::uint64_t>(qGreen(pixel));
            sum[2] += static_cast<std::uint64_t>(qBlue(pixel));
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    const auto mean = [count](std::uint64_t total) {
        // Adds half the divisor in integers: total 5 over 2 pixels gives 12 / 4 = 3.
        return static_cast<int>((2 * total + count) / (2 * count));
    };
    return qRgb(mean(sum[0]), mean(sum[1]), mean(sum[2]));
}

} // namespace ambrel
