/*
 * Works out the colour levels of a screen with less than 24 bits and maps a colour to the one
 * shown there. ScreenLevels first looks for levels already kept on the primary screen object;
 * failing that it asks the X server through FromX11, and if this gives nothing it estimates them
 * with FromDepth. Either result is then attached to the screen for later calls. At 24 bits and
 * above, or without a GUI application, the server is not asked.
 */
#include "platform/drawing/ShownColors.h"

#include "platform/drawing/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <bit>
#include <cstdlib>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace ambrel {

namespace {

constexpr int kEveryColourDepth = 24;

// The levels kept with the screen they were asked of, so that they are asked once and go with it.
class KeptLevels final : public QObject {
public:
    KeptLevels(const DisplayLevels& levels, QObject* screen) : QObject(screen), levels_(levels) {}
    [[nodiscard]] const DisplayLevels& Levels() const { return levels_; }

private:
    DisplayLevels levels_;
};

// Stands in when the server gives no answer. The tests run from deep to shallow, so a depth
// between two steps takes the lower one: 12 bits count as 3, 3 and 2.
DisplayLevels FromDepth(int depth) {
    if (depth >= 16) {
        return DisplayLevels::WithBits(5, 6, 5);
    }
    if (depth == 15) {
        return DisplayLevels::WithBits(5, 5, 5);
    }
    if (depth >= 8) {
        return DisplayLevels::WithBits(3, 3, 2);
    }
    return DisplayLevels::WithBits(1, 1, 1);
}

// Visuals are listed under their depths, so both levels are walked to find the one holding the
// root's channel masks. The result points into data owned by the connection and must not be freed.
const xcb_visualtype_t* RootVisual(const xcb_screen_t& screen) {
    for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem != 0;
         xcb_depth_next(&depth)) {
        for (xcb_visualtype_iterator_t visual = xcb_depth_visuals_iterator(depth.data); visual.rem != 0;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen.root_visual) {
                return visual.data;
            }
        }
    }
    return nullptr;
}

// The server's values for every level of one channel: its colour map's entries for the pixels holding that
// level alone. 16-bit colour map values become 8-bit ones, rounded.
std::optional<DisplayLevels::Table> ChannelFromServer(xcb_connection_t* connection, xcb_colormap_t colormap,
                                                      std::uint32_t mask, int channel) {
    const int bits = std::popcount(mask);
    if (bits >= 8) {
        return DisplayLevels::Channel(8);
    }
    // A mask of 0x7E0 has 6 bits and a shift of 5, so 64 pixels are asked about: 0, 0x20, 0x40 and
    // so on up to 0x7E0.
    const int shift = std::countr_zero(mask);
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t level = 0; level < (std::uint32_t{1} << bits); ++level) {
        pixels.push_back(level << shift);
    }
    const xcb_query_colors_cookie_t cookie =
        xcb_query_colors(connection, colormap, static_cast<std::uint32_t>(pixels.size()), pixels.data());
    xcb_query_colors_reply_t* reply = xcb_query_colors_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    // No return between here and the free below: a reply with the wrong count leaves the table
    // empty but still has to be released.
    std::optional<DisplayLevels::Table> table;
    if (xcb_query_colors_colors_length(reply) == static_cast<int>(pixels.size())) {
        const xcb_rgb_t* colours = xcb_query_colors_colors(reply);
        std::vector<std::uint8_t> shownAs;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint16_t value =
                channel == 0 ? colours[i].red : (channel == 1 ? colours[i].green : colours[i].blue);
            // Adding 32767, half the divisor, rounds to the nearest: 33808 becomes 132, where
            // plain division would give 131.
            shownAs.push_back(static_cast<std::uint8_t>((value * 255u + 32767u) / 65535u));
        }
        table = DisplayLevels::Channel(bits, shownAs);
    }
    std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb hands out its replies with malloc
    return table;
}

// The first screen of the connection whose depth is the primary screen's.
std::optional<DisplayLevels> FromX11(int depth) {
    // qGuiApp must exist here, which ScreenLevels checks before it calls. The interface is null
    // when Qt runs on another platform, such as Wayland.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem != 0;
         xcb_screen_next(&it)) {
        const xcb_screen_t& screen = *it.data;
        if (screen.root_depth != depth) {
            continue;
        }
        const xcb_visualtype_t* visual = RootVisual(screen);
        // These two classes split a pixel into separate red, green and blue fields, which the
        // masks describe. For others, such as palette visuals, the caller falls back to the depth.
        if (visual == nullptr || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                                  visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)) {
            return std::nullopt;
        }
        const auto red = ChannelFromServer(connection, screen.default_colormap, visual->red_mask, 0);
        const auto green = ChannelFromServer(connection, screen.default_colormap, visual->green_mask, 1);
        const auto blue = ChannelFromServer(connection, screen.default_colormap, visual->blue_mask, 2);
        if (!red || !green || !blue) {
            return std::nullopt;
        }
        return DisplayLevels(*red, *green, *blue);
    }
    return std::nullopt;
}

} // namespace

DisplayLevels ScreenLevels() {
    const int depth = ScreenDepth();
    if (depth >= kEveryColourDepth || !HasGuiApplication()) {
        return {};
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    for (const QObject* child : screen->children()) {
        // A dynamic_cast, because KeptLevels lacks the Q_OBJECT macro that qobject_cast needs.
        if (const auto* kept = dynamic_cast<const KeptLevels*>(child)) {
            return kept->Levels();
        }
    }
    const DisplayLevels levels = FromX11(depth).value_or(FromDepth(depth));
    // The screen, as parent, owns and deletes this object. An estimate is kept as well, so a
    // failed query is not repeated for the same screen.
    new KeptLevels(levels, screen);
    return levels;
}

ColorRef ShownColor(ColorRef plain) {
    // Leaves before the search through the screen's children; only the top byte is cleared, so
    // 0x01FF8040 gives 0xFF8040.
    if (ScreenDepth() >= kEveryColourDepth) {
        return plain & 0x00FFFFFFu;
    }
    return ScreenLevels().Shown(plain);
}

} // namespace ambrel
