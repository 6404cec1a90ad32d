/*
 * Checks how system colour numbers become colours, from the application's palette or from fixed
 * values, and how desktop colours are translated and matched to the display. The first test walks
 * a table with the source of each number, the second swaps the palette under way, and the third
 * compares DesktopColorPlatform with the free functions it should agree with.
 */
#include "platform/drawing/SystemColors.h"

#include "PlatformTestSupport.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/ShownColors.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace ambrel {
namespace {

using test::DistinctPalette;
using test::ScopedPalette;

// Where role is set, the expected colour is the palette's for that role and group, and classic is
// not looked at; without a role, classic is the answer and group has no effect.
struct Source {
    std::uint32_t index;
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group;
    ColorRef classic;
};

// Roles for the colours the palette knows, fixed classic values for the rest.
const Source kSources[] = {
    {0, std::nullopt, QPalette::Active, 0x00C8C8C8},
    {1, std::nullopt, QPalette::Active, 0x00A56E3A},
    {2, std::nullopt, QPalette::Active, 0x00D1B499},
    {3, std::nullopt, QPalette::Active, 0x00DBCDBF},
    {4, QPalette::Window, QPalette::Active, 0},
    {5, QPalette::Base, QPalette::Active, 0},
    {6, std::nullopt, QPalette::Active, 0x00646464},
    {7, QPalette::WindowText, QPalette::Active, 0},
    {8, QPalette::Text, QPalette::Active, 0},
    {9, std::nullopt, QPalette::Active, 0x00000000},
    {10, std::nullopt, QPalette::Active, 0x00B4B4B4},
    {11, std::nullopt, QPalette::Active, 0x00FCF7F4},
    {12, std::nullopt, QPalette::Active, 0x00ABABAB},
    {13, QPalette::Highlight, QPalette::Active, 0},
    {14, QPalette::HighlightedText, QPalette::Active, 0},
    {15, QPalette::Button, QPalette::Active, 0},
    {16, QPalette::Dark, QPalette::Active, 0},
    {17, QPalette::Text, QPalette::Disabled, 0},
    {18, QPalette::ButtonText, QPalette::Active, 0},
    {19, std::nullopt, QPalette::Active, 0x00544E43},
    {20, QPalette::Light, QPalette::Active, 0},
    {21, QPalette::Shadow, QPalette::Active, 0},
    {22, QPalette::Midlight, QPalette::Active, 0},
    {23, QPalette::ToolTipText, QPalette::Active, 0},
    {24, QPalette::ToolTipBase, QPalette::Active, 0},
};

TEST(SystemColor, EachNumberFromItsRoleOrAClassicValue) {
    const DistinctPalette palette;
    // A number added to the system colours without a row here stops the build instead of going
    // untested.
    static_assert(std::size(kSources) == kSystemColorCount);
    for (const auto& s : kSources) {
        SCOPED_TRACE(s.index);
        const std::optional<ColorRef> colour = SystemColor(s.index);
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(*colour, s.role ? DistinctPalette::Colour(s.group, *s.role) : s.classic);
        // The top byte must be clear, because a colour with it set can be taken for a system
        // colour number rather than a plain colour.
        EXPECT_EQ(*colour & 0xFF000000u, 0u);
    }
    // The numbers run from 0 to 24, so 25 is the first without a colour. SystemColor takes the
    // bare number: one with the high bit set has to go through TranslateDesktopColor.
    for (const std::uint32_t bad : {25u, 26u, 0x80000000u, std::numeric_limits<std::uint32_t>::max()}) {
        EXPECT_FALSE(SystemColor(bad).has_value());
    }
}

TEST(SystemColor, APaletteChangeShowsAtOnce) {
    const DistinctPalette palette;
    QPalette changed = QGuiApplication::palette();
    changed.setColor(QPalette::Active, QPalette::Button, QColor(0x11, 0x22, 0x33));
    changed.setColor(QPalette::Disabled, QPalette::Text, QColor(0x44, 0x55, 0x66));
    const ScopedPalette swapped(changed);
    // The new button colour 0x11, 0x22, 0x33 shows with red in the lowest byte. A value remembered
    // from before the swap would fail here. Number 17 is the disabled text, so it follows the
    // Disabled group and not the active one.
    EXPECT_EQ(SystemColor(15), 0x00332211u);
    EXPECT_EQ(SystemColor(17), 0x00665544u);
}

TEST(DesktopColorPlatform, TranslatesAndQuantisesWithTheDesktop) {
    const DistinctPalette palette;
    const DesktopColorPlatform desktop;
    EXPECT_EQ(desktop.SystemColor(16), SystemColor(16));
    EXPECT_FALSE(desktop.SystemColor(25).has_value());
    EXPECT_EQ(desktop.ShownColor(0x00123456), ShownColor(0x00123456));

    // With a top byte of 0x80 the low part is a system colour number: 0x8000000F is number 15.
    // With a top byte of 0 the colour passes unchanged.
    EXPECT_EQ(TranslateDesktopColor(0x8000000F), SystemColor(15));
    EXPECT_EQ(TranslateDesktopColor(0x80000005), SystemColor(5));
    EXPECT_EQ(TranslateDesktopColor(0x00123456), 0x00123456u);
    // 0x80000019 asks for number 25, one past the last; the others have a top byte that is neither
    // 0 nor 0x80. They give no colour rather than a guess.
    for (const ColorRef bad : {0x80000019u, 0x01000005u, 0x02000005u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TranslateDesktopColor(bad).has_value());
    }
    for (const ColorRef plain : {0x00000000u, 0x00123456u, 0x00FFFFFFu}) {
        EXPECT_EQ(NearestDisplayColor(plain), ScreenLevels().Shown(plain));
    }
    // From 24 bits on, each channel has its full eight bits and the colour is expected back
    // unchanged; on a shallower screen it may be rounded, so the check is left out there.
    if (ScreenDepth() >= 24) {
        EXPECT_EQ(NearestDisplayColor(0x00123456), 0x00123456u);
    }
}

} // namespace
} // namespace ambrel
