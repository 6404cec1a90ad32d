#include "platform/desktop/XcbScreenSource.h"

#include "platform/desktop/XcbReply.h"

#include <QGuiApplication>
#include <QWindow>
#include <bit>
#include <cstring>
#include <xcb/xcb.h>

namespace ambrel {

namespace {

// One channel of a pixel value: where its bits are and how to widen them to 8.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m), shift(std::countr_zero(m)), bits(std::popcount(m)) {}

    [[nodiscard]] std::uint32_t Read(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & mask) >> shift;
        return bits >= 8 ? value >> (bits - 8) : (value * 255u) / ((1u << bits) - 1u);
    }
};

struct PixelFormat {
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    Channel red{0xFF0000};
    Channel green{0x00FF00};
    Channel blue{0x0000FF};
};

std::optional<PixelFormat> RootPixelFormat(const xcb_setup_t& setup, const xcb_screen_t& screen) {
    if (setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return std::nullopt;
    }
    PixelFormat format;
    for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem > 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth == screen.root_depth) {
            format.bitsPerPixel = formats.data->bits_per_pixel;
            format.scanlinePad = formats.data->scanline_pad;
        }
    }
    if (format.bitsPerPixel != 16 && format.bitsPerPixel != 32) {
        return std::nullopt;
    }
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t& visual = *visuals.data;
            if (visual.visual_id != screen.root_visual) {
                continue;
            }
            if (visual._class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                visual._class != XCB_VISUAL_CLASS_DIRECT_COLOR) {
                return std::nullopt;
            }
            if (visual.red_mask == 0 || visual.green_mask == 0 || visual.blue_mask == 0) {
                return std::nullopt;
            }
            format.red = Channel(visual.red_mask);
            format.green = Channel(visual.green_mask);
            format.blue = Channel(visual.blue_mask);
            return format;
        }
    }
    return std::nullopt;
}

class XcbScreenSource final : public ScreenSource {
public:
    XcbScreenSource(xcb_connection_t* connection, const xcb_screen_t& screen, const PixelFormat& format)
        : connection_(connection), root_(screen.root), format_(format) {}

    QPoint PointerPosition() override {
        const XcbReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        if (!reply) {
            return {};
        }
        return {reply->root_x, reply->root_y};
    }

    bool MovePointer(const QPoint& device) override {
        if (!RootArea().contains(device)) {
            return false;
        }
        xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, static_cast<std::int16_t>(device.x()),
                         static_cast<std::int16_t>(device.y()));
        xcb_flush(connection_);
        return true;
    }

    QImage Grab(const QRect& device) override {
        QImage area(device.size(), QImage::Format_RGB32);
        area.fill(kOffScreenPixel);
        const QRect part = device.intersected(RootArea());
        if (part.isEmpty()) {
            return area;
        }
        const XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(part.x()),
                          static_cast<std::int16_t>(part.y()), static_cast<std::uint16_t>(part.width()),
                          static_cast<std::uint16_t>(part.height()), ~0u),
            nullptr));
        if (!reply) {
            return area;
        }
        const std::uint8_t* data = xcb_get_image_data(reply.get());
        const int bytesPerPixel = format_.bitsPerPixel / 8;
        const int padBits = format_.scanlinePad;
        const int lineBits = part.width() * format_.bitsPerPixel;
        const int stride = ((lineBits + padBits - 1) / padBits) * padBits / 8;
        if (xcb_get_image_data_length(reply.get()) < stride * part.height()) {
            return area;
        }
        const QPoint offset = part.topLeft() - device.topLeft();
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(area.scanLine(offset.y() + y)) + offset.x();
            const std::uint8_t* source = data + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < part.width(); ++x, source += bytesPerPixel) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, source, static_cast<std::size_t>(bytesPerPixel));
                line[x] = qRgb(static_cast<int>(format_.red.Read(pixel)),
                               static_cast<int>(format_.green.Read(pixel)),
                               static_cast<int>(format_.blue.Read(pixel)));
            }
        }
        return area;
    }

    // The grab window's pointer, a crosshair, shows over every window while it holds the grab.
    bool CaptureInput(QWindow& window) override { return GrabPointerAndKeyboard(window); }
    void ReleaseInput(QWindow& window) override { ReleasePointerAndKeyboard(window); }

private:
    // Asked each time rather than kept from the connection's start: RandR can grow or shrink the screen while
    // the program runs.
    [[nodiscard]] QRect RootArea() const {
        const XcbReply<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
        if (!reply) {
            return {};
        }
        return {0, 0, reply->width, reply->height};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    PixelFormat format_;
};

} // namespace

std::unique_ptr<ScreenSource> X11ScreenSource() {
    const auto* x11 =
        qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) {
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen == nullptr) {
        return nullptr;
    }
    const auto format = RootPixelFormat(*setup, *screen);
    if (!format) {
        return nullptr;
    }
    return std::make_unique<XcbScreenSource>(connection, *screen, *format);
}

} // namespace ambrel
