#include "platform/drawing/SystemColors.h"

#include "platform/drawing/Screen.h"
#include "platform/drawing/ShownColors.h"
#include "platform/drawing/Surface.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace ambrel {

namespace {

// Where each system colour comes from. A colour with a palette role follows the desktop's live palette; one
// that the palette has no role for (desktop, captions, borders, workspace, scroll bar) keeps a fixed classic
// value, which is also what every colour falls back to when there is no GUI application to ask.
struct SystemColorSource {
    const char* name;
    bool fromPalette;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    ColorRef classic;
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorRole kNone = QPalette::NoRole;

constexpr std::array<SystemColorSource, kSystemColorCount> kSources{{
    {"COLOR_SCROLLBAR", false, kActive, kNone, 0x00C8C8C8},
    {"COLOR_BACKGROUND", false, kActive, kNone, 0x00A56E3A},
    {"COLOR_ACTIVECAPTION", false, kActive, kNone, 0x00D1B499},
    {"COLOR_INACTIVECAPTION", false, kActive, kNone, 0x00DBCDBF},
    {"COLOR_MENU", true, kActive, QPalette::Window, 0x00F0F0F0},
    {"COLOR_WINDOW", true, kActive, QPalette::Base, 0x00FFFFFF},
    {"COLOR_WINDOWFRAME", false, kActive, kNone, 0x00646464},
    {"COLOR_MENUTEXT", true, kActive, QPalette::WindowText, 0x00000000},
    {"COLOR_WINDOWTEXT", true, kActive, QPalette::Text, 0x00000000},
    {"COLOR_CAPTIONTEXT", false, kActive, kNone, 0x00000000},
    {"COLOR_ACTIVEBORDER", false, kActive, kNone, 0x00B4B4B4},
    {"COLOR_INACTIVEBORDER", false, kActive, kNone, 0x00FCF7F4},
    {"COLOR_APPWORKSPACE", false, kActive, kNone, 0x00ABABAB},
    {"COLOR_HIGHLIGHT", true, kActive, QPalette::Highlight, 0x00FF9933},
    {"COLOR_HIGHLIGHTTEXT", true, kActive, QPalette::HighlightedText, 0x00FFFFFF},
    {"COLOR_BTNFACE", true, kActive, QPalette::Button, 0x00F0F0F0},
    {"COLOR_BTNSHADOW", true, kActive, QPalette::Dark, 0x00A0A0A0},
    {"COLOR_GRAYTEXT", true, QPalette::Disabled, QPalette::Text, 0x006D6D6D},
    {"COLOR_BTNTEXT", true, kActive, QPalette::ButtonText, 0x00000000},
    {"COLOR_INACTIVECAPTIONTEXT", false, kActive, kNone, 0x00544E43},
    {"COLOR_BTNHIGHLIGHT", true, kActive, QPalette::Light, 0x00FFFFFF},
    {"COLOR_3DDKSHADOW", true, kActive, QPalette::Shadow, 0x00696969},
    {"COLOR_3DLIGHT", true, kActive, QPalette::Midlight, 0x00E3E3E3},
    {"COLOR_INFOTEXT", true, kActive, QPalette::ToolTipText, 0x00000000},
    {"COLOR_INFOBK", true, kActive, QPalette::ToolTipBase, 0x00E1FFFF},
}};

} // namespace

std::optional<ColorRef> SystemColor(std::uint32_t index) {
    if (index >= kSources.size()) {
        return std::nullopt;
    }
    const SystemColorSource& source = kSources[index];
    if (!source.fromPalette || !HasGuiApplication()) {
        return source.classic;
    }
    // Asked afresh every time, so a change of the desktop palette shows at the next paint.
    const QPalette palette = QGuiApplication::palette();
    return FromQRgb(palette.color(source.group, source.role).rgb());
}

std::optional<ColorRef> DesktopColorPlatform::SystemColor(std::uint32_t index) const {
    return ambrel::SystemColor(index);
}

ColorRef DesktopColorPlatform::ShownColor(ColorRef plain) const {
    return ambrel::ShownColor(plain);
}

std::optional<ColorRef> TranslateDesktopColor(ColorRef value) {
    return TranslateColor(value, DesktopColorPlatform{});
}

ColorRef NearestDisplayColor(ColorRef plain) {
    return NearestScreenColor(plain, DesktopColorPlatform{});
}

} // namespace ambrel
