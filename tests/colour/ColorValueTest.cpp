#include "colour/ColorValue.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace ambrel {
namespace {

struct SplitCase {
    ColorRef value;
    std::uint8_t red, green, blue;
};

TEST(SplitColor, TakesTheLowThreeBytesRedFirst) {
    const SplitCase cases[] = {
        {0x00FF8040u, 0x40, 0x80, 0xFF},
        {0x12FF8040u, 0x40, 0x80, 0xFF},
        {0, 0, 0, 0},
        {0x00FFFFFFu, 255, 255, 255},
        {255, 255, 0, 0},
        {0x8000000Fu, 0x0F, 0, 0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.value);
        std::uint8_t red = 1, green = 1, blue = 1;
        SplitColor(c.value, red, green, blue);
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(blue, c.blue);
    }
}

struct ComposeCase {
    int red, green, blue;
    ColorRef expected;
};

TEST(ComposeColor, PlacesRedLowAndKeepsTheLowByteOfEachChannel) {
    const ComposeCase cases[] = {
        {255, 0, 0, 255},          {0, 255, 0, 65280},
        {0, 0, 255, 16711680},     {255, 128, 0, 33023},
        {255, 255, 255, 16777215}, {0, 0, 0, 0},
        {18, 52, 86, 5649426},     {256, 0, 0, 0},
        {-1, 0, 0, 255},           {0x1234, 0x0156, 0, 0x5634},
        {0, 0, -256, 0},           {0x7FFFFFFF, 0, 0x101, 0x0100FF},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << "," << c.green << "," << c.blue);
        EXPECT_EQ(ComposeColor(c.red, c.green, c.blue), c.expected);
    }
}

TEST(ComposeColor, UndoesSplitColorForEveryPlainColour) {
    for (ColorRef value = 0; value <= 0x00FFFFFFu; value += 0x010203u) {
        std::uint8_t red = 0, green = 0, blue = 0;
        SplitColor(value, red, green, blue);
        ASSERT_EQ(ComposeColor(red, green, blue), value);
    }
}

struct ClampCase {
    std::int32_t value, high, low, expected;
};

TEST(ClampValue, UpperBoundIsTestedFirst) {
    const ClampCase cases[] = {
        {300, 255, 0, 255}, {-5, 255, 0, 0},          {255, 255, 0, 255},
        {0, 255, 0, 0},     {128, 255, 0, 128},       {7, 5, 10, 5},
        {3, 5, 10, 10},     {INT32_MAX, 255, 0, 255}, {INT32_MIN, 255, 0, 0},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in [" << c.low << "," << c.high << "]");
        EXPECT_EQ(ClampValue(c.value, c.high, c.low), c.expected);
    }
}

struct BrightnessCase {
    std::array<std::uint8_t, 3> base;
    std::int32_t brightness;
    std::array<std::uint8_t, 3> effective;
};

TEST(EffectiveChannel, ShiftsEachChannelAndSaturatesItAlone) {
    const BrightnessCase cases[] = {
        {{200, 100, 50}, 100, {255, 200, 150}}, {{200, 100, 50}, -120, {80, 0, 0}},
        {{200, 100, 50}, 0, {200, 100, 50}},    {{0, 0, 0}, 255, {255, 255, 255}},
        {{255, 255, 255}, -255, {0, 0, 0}},     {{10, 20, 30}, 32767, {255, 255, 255}},
        {{10, 20, 30}, -32768, {0, 0, 0}},      {{10, 20, 30}, INT32_MAX, {255, 255, 255}},
        {{10, 20, 30}, INT32_MIN, {0, 0, 0}},
    };
    for (const BrightnessCase& c : cases) {
        SCOPED_TRACE(c.brightness);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(EffectiveChannel(c.base[i], c.brightness), c.effective[i]) << "channel " << i;
        }
    }
}

TEST(EffectiveChannel, MatchesTheClampedSum) {
    for (int base = 0; base < 256; ++base) {
        for (std::int32_t brightness = -600; brightness <= 600; ++brightness) {
            const auto expected = static_cast<std::uint8_t>(ClampValue(base + brightness, 255, 0));
            ASSERT_EQ(EffectiveChannel(static_cast<std::uint8_t>(base), brightness), expected)
                << base << " + " << brightness;
        }
    }
}

class FakePlatform : public ColorPlatform {
public:
    std::map<std::uint32_t, ColorRef> colours;
    int depth = 32;

    [[nodiscard]] std::optional<ColorRef> SystemColor(std::uint32_t index) const override {
        const auto found = colours.find(index);
        if (found == colours.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    [[nodiscard]] int DisplayDepth() const override { return depth; }
};

struct TranslateCase {
    ColorRef value;
    std::optional<ColorRef> expected;
};

TEST(TranslateColor, KeepsPlainColoursAndLooksUpSystemColours) {
    FakePlatform platform;
    platform.colours = {{0, 0x00C8D0D4u}, {15, 0x00F0F0F0u}, {24, 0x00123456u}, {30, 0xFF0000FFu}};
    const TranslateCase cases[] = {
        {0x000080FFu, 0x000080FFu},
        {0, 0},
        {0x00FFFFFFu, 0x00FFFFFFu},
        {0x8000000Fu, 0x00F0F0F0u},
        {0x80000000u, 0x00C8D0D4u},
        {0x80000018u, 0x00123456u},
        {0x80000019u, std::nullopt}, // a number the platform does not know
        {0x8000001Eu, 0x000000FFu},  // whatever the platform answers comes back plain
        {static_cast<ColorRef>(-5), std::nullopt},
        {static_cast<ColorRef>(-1), std::nullopt},
        {0x01000005u, std::nullopt}, // palette index
        {0x02FF8000u, std::nullopt}, // palette-relative colour
        {0x7FFFFFFFu, std::nullopt},
        {0x8100000Fu, std::nullopt},
    };
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TranslateColor(c.value, platform), c.expected);
    }
}

TEST(TranslateColor, FollowsThePlatformsCurrentAnswer) {
    FakePlatform platform;
    platform.colours[15] = 0x00C0C0C0u;
    EXPECT_EQ(TranslateColor(0x8000000Fu, platform), 0x00C0C0C0u);
    platform.colours[15] = 0x00E0E0E0u;
    EXPECT_EQ(TranslateColor(0x8000000Fu, platform), 0x00E0E0E0u);
}

struct NearestCase {
    int depth;
    ColorRef plain;
    ColorRef expected;
};

TEST(NearestScreenColor, QuantisesToTheScreensLevels) {
    const NearestCase cases[] = {
        {32, 0x00123456u, 0x00123456u},
        {24, 0x00010203u, 0x00010203u},
        {24, 0x12123456u, 0x00123456u}, // the top byte never reaches the screen
        // 5-6-5: red and blue levels 0, 8, 16, 24, 33, ...; green levels 0, 4, 8, 12, ...
        {16, 0x00000000u, 0x00000000u},
        {16, 0x00FFFFFFu, 0x00FFFFFFu},
        {16, 0x00000303u, 0x00000400u}, // green 3 -> 4, red 3 -> 0
        {16, 0x00000005u, 0x00000008u},
        {16, 0x0000001Du, 0x00000021u}, // 29 lies nearer 33 than 24
        {16, 0x00000004u, 0x00000000u}, // a tie goes to the darker level
        // 5-5-5: green has red's levels too.
        {15, 0x00000303u, 0x00000000u},
        {15, 0x00000600u, 0x00000800u},
        // 3-3-2: red and green 0, 36, 73, 109, 146, 182, 219, 255; blue 0, 85, 170, 255.
        {8, 0x00FF8040u, 0x00FF9249u},
        {8, 0x00FFFFFFu, 0x00FFFFFFu},
        {8, 0x002B2A2Au, 0x00552424u},
        // Fewer bits: the corners of the colour cube.
        {4, 0x00807F10u, 0x00FF0000u},
        {1, 0x00FFFFFFu, 0x00FFFFFFu},
        {0, 0x00000000u, 0x00000000u},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " bits, " << std::hex << c.plain);
        EXPECT_EQ(NearestScreenColor(c.plain, c.depth), c.expected);
    }
}

TEST(NearestScreenColor, IsTheNearestLevelOfEachChannel) {
    // Brute force over all levels of a 5-bit channel widened by bit repetition.
    for (int value = 0; value < 256; ++value) {
        int best = 0;
        for (int level = 0; level < 32; ++level) {
            const int wide = (level << 3) | (level >> 2);
            if (std::abs(wide - value) < std::abs(best - value)) {
                best = wide;
            }
        }
        ASSERT_EQ(NearestScreenColor(static_cast<ColorRef>(value), 16), static_cast<ColorRef>(best)) << value;
    }
}

TEST(NearestScreenColor, TakesTheDepthFromThePlatform) {
    FakePlatform platform;
    platform.depth = 16;
    EXPECT_EQ(NearestScreenColor(0x00000303u, platform), 0x00000400u);
    platform.depth = 24;
    EXPECT_EQ(NearestScreenColor(0x00000303u, platform), 0x00000303u);
}

} // namespace
} // namespace ambrel
