// Random operations with random (often absurd) coordinates on small surfaces. Built with AddressSanitizer,
// so a read or write outside a pixel buffer stops the test; and each operation is checked to leave every
// pixel outside the area it may touch alone, which also catches a write that wraps into the next row.
#include "platform/drawing/Drawing.h"

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace ambrel {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kOperations = 300000;
constexpr int kSurfaces = 5;

// Holds five surfaces and one context for each, matched by index. Step copies the target surface,
// runs one random operation, records the area it may change and compares the rest with the copy.
// The seed is fixed, so a failing step fails again in the same build.
class Fuzzer {
public:
    Fuzzer() : random_(20240611u) {
        font_.setPixelSize(9);
        for (int i = 0; i < kSurfaces; ++i) {
            // The last surface has no pixels at all.
            const bool none = i == kSurfaces - 1;
            // Sides run from 1 to 13 pixels, small enough to copy and compare on every step. Each
            // surface has its own allocation, so it stays at the address its context was given
            // while the vector grows.
            surfaces_.push_back(
                std::make_unique<Surface>(none ? 0 : Below(13) + 1, none ? 0 : Below(13) + 1));
            surfaces_.back()->Fill(Colour());
            contexts_.push_back(std::make_unique<DeviceContext>(*surfaces_.back()));
            contexts_.back()->SelectFont(font_);
        }
    }

    void Step(int number) {
        const int target = Below(kSurfaces);
        DcHandle dc = Below(40) == 0 ? nullptr : contexts_[target].get();
        // Picked on its own, so source and target can be the same surface and a copy may overlap
        // itself.
        DcHandle source = Below(40) == 0 ? nullptr : contexts_[Below(kSurfaces)].get();
        const Surface before = *surfaces_[target];
        // The area the operation may change, in 64-bit numbers; empty for operations that only read.
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = 0;
        std::int64_t bottom = 0;
        const Rect rect = RandomRect();
        switch (Below(10)) {
        case 0: {
            const std::int32_t x = Coordinate();
            const std::int32_t y = Coordinate();
            const std::int32_t w = Coordinate();
            const std::int32_t h = Coordinate();
            // The source position is left out of the allowed area: whatever is read, writes may
            // land only in the target rectangle.
            BitBlt(dc, x, y, w, h, source, Coordinate(), Coordinate());
            left = x;
            top = y;
            // Widened before the addition: kMax + kMax is 4294967294, too big for 32 bits. A
            // negative width puts right below left, so the area is empty and nothing may change.
            right = std::int64_t{x} + w;
            bottom = std::int64_t{y} + h;
            break;
        }
        case 1: {
            const std::int32_t x = Coordinate();
            const std::int32_t y = Coordinate();
            const std::int32_t w = Coordinate();
            const std::int32_t h = Coordinate();
            TransparentBlt(dc, x, y, w, h, source, Coordinate(), Coordinate(), Colour());
            left = x;
            top = y;
            right = std::int64_t{x} + w;
            bottom = std::int64_t{y} + h;
            break;
        }
        case 2: {
            // The four edges remain 0, so a read must leave the whole surface as it was.
            const ColorRef pixel = GetPixel(dc, Coordinate(), Coordinate());
            EXPECT_TRUE(pixel == kInvalidColor || (pixel & 0xFF000000u) == 0u);
            break;
        }
        case 3:
            FillSolidRect(dc, rect, Colour());
            Cover(rect, left, top, right, bottom);
            break;
        case 4: {
            // The operations take a null handle as input to test, but a member call needs a real
            // context.
            if (dc != nullptr) {
                dc->SelectPen(Pen{Colour()});
            }
            const std::int32_t x0 = Coordinate();
            const std::int32_t y0 = Coordinate();
            const std::int32_t x1 = Coordinate();
            const std::int32_t y1 = Coordinate();
            MoveToEx(dc, x0, y0);
            LineTo(dc, x1, y1);
            left = std::min(x0, x1);
            top = std::min(y0, y1);
            // Both ends count as inside, so 1 is added to make the edge exclusive: a line from x 2
            // to 7 allows columns 2 to 7 with right at 8. In 64 bits this also holds for kMax.
            right = std::int64_t{std::max(x0, x1)} + 1;
            bottom = std::int64_t{std::max(y0, y1)} + 1;
            break;
        }
        case 5: {
            // Works on a copy so that a change to the rectangle by DrawEdge would show.
            Rect edgeRect = rect;
            DrawEdge(dc, edgeRect, static_cast<unsigned>(Below(16)), static_cast<unsigned>(Below(16)));
            EXPECT_EQ(edgeRect, rect);
            Cover(rect, left, top, right, bottom);
            break;
        }
        case 6:
            if (dc != nullptr) {
                dc->SetBkColor(Colour());
            }
            DrawFocusRect(dc, rect);
            Cover(rect, left, top, right, bottom);
            break;
        case 7:
            // Text costs a painter each time; a few thousand of them are plenty.
            if (number % 50 == 0) {
                if (dc != nullptr) {
                    dc->SetTextColor(Colour());
                }
                static const std::array<QString, 5> texts = {QStringLiteral("&Copy"),
                                                             QStringLiteral("A && B &"), QStringLiteral(""),
                                                             QStringLiteral("A long caption that never fits"),
                                                             QStringLiteral("\u0426\u0432\u0435\u0442")};
                // The format is any 32 bits, and no flag among them may take the text outside
                // rect.
                DrawText(dc, texts[Below(static_cast<int>(texts.size()))], rect,
                         static_cast<unsigned>(Random()));
                Cover(rect, left, top, right, bottom);
            }
            break;
        case 8: {
            Rect moved = rect;
            InflateRect(moved, Coordinate(), Coordinate());
            OffsetRect(moved, Coordinate(), Coordinate());
            FillSolidRect(dc, moved, Colour());
            // Uses the edges as the two calls left them, so this checks the fill and not their
            // arithmetic.
            Cover(moved, left, top, right, bottom);
            break;
        }
        default: {
            Surface& surface = *surfaces_[target];
            const std::int32_t x = Coordinate();
            const std::int32_t y = Coordinate();
            surface.SetPixel(x, y, Colour());
            const ColorRef pixel = surface.Pixel(Coordinate(), Coordinate());
            // The colour written may have its top byte set, yet a pixel read back must not, unless
            // it is kInvalidColor.
            EXPECT_TRUE(pixel == kInvalidColor || (pixel & 0xFF000000u) == 0u);
            left = x;
            top = y;
            right = std::int64_t{x} + 1;
            bottom = std::int64_t{y} + 1;
            break;
        }
        }
        ExpectUntouchedOutside(before, *surfaces_[target], left, top, right, bottom);
    }

private:
    std::uint32_t Random() { return static_cast<std::uint32_t>(random_()); }
    // n must be above 0, since the remainder is taken by it.
    int Below(int n) { return static_cast<int>(Random() % static_cast<std::uint32_t>(n)); }
    ColorRef Colour() { return Random(); }

    // Mostly near the surfaces, often at or next to the 32-bit limits, sometimes anywhere.
    std::int32_t Coordinate() {
        // One draw in six takes a value from the short list, one any 32-bit number, and four a
        // value from -20 to 20.
        switch (Below(6)) {
        case 0:
            return std::array{kMin, kMin + 1, kMax, kMax - 1, 0, -1}[static_cast<std::size_t>(Below(6))];
        case 1:
            return static_cast<std::int32_t>(Random());
        default:
            return Below(41) - 20;
        }
    }

    // The edges are drawn independently, so many rectangles are empty or inverted.
    Rect RandomRect() { return Rect{Coordinate(), Coordinate(), Coordinate(), Coordinate()}; }

    static void Cover(const Rect& rect, std::int64_t& left, std::int64_t& top, std::int64_t& right,
                      std::int64_t& bottom) {
        left = rect.left;
        top = rect.top;
        right = rect.right;
        bottom = rect.bottom;
    }

    static void ExpectUntouchedOutside(const Surface& before, const Surface& after, std::int64_t left,
                                       std::int64_t top, std::int64_t right, std::int64_t bottom) {
        ASSERT_EQ(before.Width(), after.Width());
        ASSERT_EQ(before.Height(), after.Height());
        for (std::int32_t y = 0; y < after.Height(); ++y) {
            for (std::int32_t x = 0; x < after.Width(); ++x) {
                const bool mayChange = x >= left && x < right && y >= top && y < bottom;
                if (!mayChange && before.Pixel(x, y) != after.Pixel(x, y)) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed outside the area drawn";
                    // One report per step is enough; the failure also ends the loop in the test
                    // through HasFailure.
                    return;
                }
            }
        }
    }

    std::mt19937 random_;
    QFont font_;
    // Declared before contexts_, so that the contexts are destroyed first, while their surfaces
    // still exist.
    std::vector<std::unique_ptr<Surface>> surfaces_;
    std::vector<std::unique_ptr<DeviceContext>> contexts_;
};

TEST(DrawingFuzz, RandomOperationsStayInsideTheirSurfaces) {
    Fuzzer fuzzer;
    for (int i = 0; i < kOperations && !::testing::Test::HasFailure(); ++i) {
        fuzzer.Step(i);
    }
}

// Sizes up to the 32-bit limits are refused before any arithmetic on them can overflow; the sanitizer stops
// the test at an overflow.
TEST(DrawingFuzz, SurfacesOfAbsurdSizesAreRefused) {
    // 65536 x 65536 is 4294967296, which wraps to 0 in 32 bits. 8192 x 8193 is 67117056 and would
    // not overflow, so a product that fits can be refused too.
    const std::array<std::pair<std::int32_t, std::int32_t>, 5> sizes{
        {{kMax, kMax}, {kMax, kMax - 1}, {kMax, 2}, {1 << 16, 1 << 16}, {8192, 8193}}};
    for (const auto& [width, height] : sizes) {
        EXPECT_TRUE(Surface(width, height).IsNull()) << width << " x " << height;
    }
    // Shows that the check does not simply refuse everything.
    EXPECT_FALSE(Surface(1024, 1024).IsNull());
}

} // namespace
} // namespace ambrel
