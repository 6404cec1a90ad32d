#pragma once

#include "colour/ColorValue.h"
#include "platform/Surface.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace ambrel::test {

// Every pixel of the surface against the expected colour at that place; names the first difference.
::testing::AssertionResult PixelsAre(const Surface& actual, std::int32_t width, std::int32_t height,
                                     const std::function<ColorRef(std::int32_t, std::int32_t)>& expected);

// The live system colour n; fails the test when the desktop does not know it.
ColorRef Sys(std::uint32_t index);

} // namespace ambrel::test
