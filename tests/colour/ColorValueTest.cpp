/*
 * Checks the arithmetic on packed colour values, where red is the low byte, green the next and
 * blue the third. Most tests walk a table of inputs with hand-worked results, and SCOPED_TRACE
 * names the failing row. The tests of system and screen colours go through FakePlatform, which
 * answers from a map and a DisplayLevels that each test fills in. ComposeColor also spells the
 * expected values of the display tests, so a fault in it shows up there too.
 */
#include "colour/ColorValue.h"

#include "colour/DisplayLevels.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace ambrel {
namespace {

struct SplitCase {
    ColorRef value;
    std::uint8_t red, green, blue;
};

// The top byte has no say in the split: 0x12FF8040 gives the same 0x40, 0x80, 0xFF as 0x00FF8040.
// A system colour number is not looked up here, so 0x8000000F splits to 15, 0, 0.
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
        // Starting from 1 makes a channel that SplitColor leaves unwritten fail in the rows that
        // expect 0.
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

// Channels are cut to their low byte, not clamped: 256 becomes 0 and -1 becomes 255. For 255, 128,
// 0 the result is 255 + 128 * 256 = 33023.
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
    // The stride adds 3 to red, 2 to green and 1 to blue, before carries, so the channels move at
    // different rates and a swap of two cannot go unnoticed. It samples 255 values, each with a
    // zero top byte, which the split would otherwise lose.
    for (ColorRef value = 0; value <= 0x00FFFFFFu; value += 0x010203u) {
        std::uint8_t red = 0, green = 0, blue = 0;
        SplitColor(value, red, green, blue);
        ASSERT_EQ(ComposeColor(red, green, blue), value);
    }
}

struct ClampCase {
    std::int32_t value, high, low, expected;
};

// The order of the tests matters only when the bounds cross. With high 5 and low 10, 7 is above
// high and gives 5, while 3 passes that test, is below low and gives 10. Testing low first would
// turn the 7 into 10.
TEST(ClampValue, UpperBoundIsTestedFirst) {
    const ClampCase cases[] = {
        {300, 255, 0, 255}, {-5, 255, 0, 0},          {255, 255, 0, 255},
        {0, 255, 0, 0},     {128, 255, 0, 128},       {7, 5, 10, 5},
        {3, 5, 10, 10},     {INT32_MAX, 255, 0, 255}, {INT32_MIN, 255, 0, 0},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in [" << c.low << "," << c.high << "]");
        // The upper bound is passed before the lower one. All three arguments are integers, so
        // swapping them would still compile.
        EXPECT_EQ(ClampValue(c.value, c.high, c.low), c.expected);
    }
}

struct BrightnessCase {
    std::array<std::uint8_t, 3> base;
    std::int32_t brightness;
    std::array<std::uint8_t, 3> effective;
};

// A channel that hits a bound does not hold back the others: -120 on 200, 100, 50 gives 80, 0, 0.
// The INT32_MAX and INT32_MIN rows demand saturation even where a 32-bit sum of base and
// brightness would overflow.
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
        // The range passes 255 on both sides, so each base is driven into both bounds, yet it is
        // small enough that the sum below cannot overflow.
        for (std::int32_t brightness = -600; brightness <= 600; ++brightness) {
            const auto expected = static_cast<std::uint8_t>(ClampValue(base + brightness, 255, 0));
            ASSERT_EQ(EffectiveChannel(static_cast<std::uint8_t>(base), brightness), expected)
                << base << " + " << brightness;
        }
    }
}

// A number absent from the map yields nullopt, as for a system colour the platform does not know.
// Tests may change both fields between calls, and the next call sees the change.
class FakePlatform : public ColorPlatform {
public:
    std::map<std::uint32_t, ColorRef> colours;
    // Left as constructed, it shows plain colours unchanged.
    DisplayLevels levels;

    [[nodiscard]] std::optional<ColorRef> SystemColor(std::uint32_t index) const override {
        const auto found = colours.find(index);
        if (found == colours.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    [[nodiscard]] ColorRef ShownColor(ColorRef plain) const override { return levels.Shown(plain); }
};

struct TranslateCase {
    ColorRef value;
    std::optional<ColorRef> expected;
};

// The top byte picks the path: 0 returns the value itself, 0x80 looks up the number below it, and
// the other top bytes in the table give nullopt. So 0x80000018 asks for entry 24, while 0x8100000F
// is refused although its low byte is the known 15.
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

// The second answer must differ from the first, so a system colour remembered from an earlier call
// would fail here.
TEST(TranslateColor, FollowsThePlatformsCurrentAnswer) {
    FakePlatform platform;
    platform.colours[15] = 0x00C0C0C0u;
    EXPECT_EQ(TranslateColor(0x8000000Fu, platform), 0x00C0C0C0u);
    platform.colours[15] = 0x00E0E0E0u;
    EXPECT_EQ(TranslateColor(0x8000000Fu, platform), 0x00E0E0E0u);
}

// A 16-bit display of 5, 6 and 5 bits: values keep their top bits, and each level shows with its bits
// repeated (red 7 is level 0, shown 0; blue 100 is level 12, shown 99; green 100 is level 25, shown 101).
TEST(DisplayLevels, KeepTheTopBitsOfEachChannel) {
    // With 3, 3 and 2 bits, green 128 is level 4, binary 100, shown as 10010010 or 146. Blue 64 is
    // level 1 of two bits, shown as 01010101 or 85.
    const struct {
        DisplayLevels levels;
        ColorRef plain;
        ColorRef shown;
    } cases[] = {
        {DisplayLevels(), 0x00123456u, 0x00123456u},
        {DisplayLevels(), 0x12123456u, 0x00123456u}, // the top byte never reaches the screen
        {DisplayLevels::WithBits(5, 6, 5), ComposeColor(7, 3, 100), ComposeColor(0, 0, 99)},
        {DisplayLevels::WithBits(5, 6, 5), ComposeColor(100, 100, 100), ComposeColor(99, 101, 99)},
        {DisplayLevels::WithBits(5, 6, 5), 0x00FFFFFFu, 0x00FFFFFFu},
        {DisplayLevels::WithBits(5, 6, 5), ComposeColor(8, 4, 98), ComposeColor(8, 4, 99)},
        {DisplayLevels::WithBits(5, 5, 5), ComposeColor(7, 7, 8), ComposeColor(0, 0, 8)},
        {DisplayLevels::WithBits(3, 3, 2), ComposeColor(255, 128, 64), ComposeColor(255, 146, 85)},
        {DisplayLevels::WithBits(8, 8, 8), 0x00010203u, 0x00010203u},
        {DisplayLevels::WithBits(0, 8, 8), 0x00FFFFFFu, 0x00FFFF00u}, // no bits: the channel is never lit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.plain);
        EXPECT_EQ(c.levels.Shown(c.plain), c.shown);
    }
    EXPECT_TRUE(DisplayLevels().ShowsEveryColour());
    EXPECT_FALSE(DisplayLevels::WithBits(5, 6, 5).ShowsEveryColour());
}

// What the display shows is a colour it shows as it is; a colour keeps showing as itself.
TEST(DisplayLevels, ShownColoursShowAsThemselves) {
    for (const DisplayLevels& levels : {DisplayLevels::WithBits(5, 6, 5), DisplayLevels::WithBits(3, 3, 2)}) {
        for (int value = 0; value < 256; ++value) {
            // A grey puts the same byte in all three channels, so 256 greys try each byte in each
            // channel.
            const ColorRef grey = ComposeColor(value, value, value);
            const ColorRef shown = levels.Shown(grey);
            ASSERT_EQ(levels.Shown(shown), shown) << value;
        }
    }
}

// The display's own values for its levels, as a display server reports them, take the place of repeated bits.
TEST(DisplayLevels, LevelsShownAsTheDisplaySays) {
    // Two bits make four levels, so four values are needed. The table is indexed by the full byte,
    // whose top two bits pick the level: 63 is level 0, 64 is level 1 and 191 is level 2. Repeated
    // bits would also give 0, 170 and 255, so entry 64 is the one that tells the two sources
    // apart.
    const std::uint8_t shownAs[] = {0, 90, 170, 255};
    const DisplayLevels::Table table = DisplayLevels::Channel(2, shownAs);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[63], 0);
    EXPECT_EQ(table[64], 90);
    EXPECT_EQ(table[191], 170);
    EXPECT_EQ(table[255], 255);
    // Too few values: the bits are repeated instead.
    const std::uint8_t tooFew[] = {0, 90};
    EXPECT_EQ(DisplayLevels::Channel(2, tooFew)[64], 85);
}

TEST(NearestScreenColor, IsWhatThePlatformShows) {
    FakePlatform platform;
    platform.levels = DisplayLevels::WithBits(5, 6, 5);
    EXPECT_EQ(NearestScreenColor(ComposeColor(7, 3, 100), platform), ComposeColor(0, 0, 99));
    // Under the 5, 6, 5 levels set above, both channels of 3 would fall to 0, so this also shows
    // that the new levels are used.
    platform.levels = DisplayLevels();
    EXPECT_EQ(NearestScreenColor(0x00000303u, platform), 0x00000303u);
}

} // namespace
} // namespace ambrel
