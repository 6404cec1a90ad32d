#pragma once

#include "colour/ColorValue.h"
#include "platform/Surface.h"

#include <QPalette>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace ambrel::test {

// Every pixel of the surface against the expected colour at that place; names the first difference.
::testing::AssertionResult PixelsAre(const Surface& actual,
                                     const std::function<ColorRef(std::int32_t, std::int32_t)>& expected);

// A surface filled with a pattern in which neighbouring pixels differ, so a misplaced copy shows.
Surface Patterned(std::int32_t width, std::int32_t height, ColorRef seed);

// Sets a desktop palette whose roles all have distinct colours, and puts the old one back when it goes.
class DistinctPalette {
public:
    DistinctPalette();
    ~DistinctPalette();
    DistinctPalette(const DistinctPalette&) = delete;
    DistinctPalette& operator=(const DistinctPalette&) = delete;

    // The colour this palette gives a role in a colour group.
    static ColorRef Colour(QPalette::ColorGroup group, QPalette::ColorRole role);

private:
    QPalette previous_;
};

} // namespace ambrel::test
