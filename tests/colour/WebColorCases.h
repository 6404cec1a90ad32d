#pragma once

#include "colour/ColorValue.h"
#include "colour/WebColorReader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

// What the web colour tables share: colours written 0xRRGGBB, as the texts write them, and a text that reads
// as one.
namespace ambrel::test {

constexpr ColorRef Rgb(std::uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}

struct ReadCase {
    const char* text;
    std::uint32_t rrggbb;
};

inline void ExpectReads(const ReadCase& c) {
    SCOPED_TRACE(c.text);
    const std::optional<ColorRef> read = ReadWebColor(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Rgb(c.rrggbb)) << std::hex << *read;
}

} // namespace ambrel::test
