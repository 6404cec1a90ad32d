/*
 * Finds where a window can be put so that the user can still get hold of it. ReachablePosition
 * turns the window and the areas into half-open 64-bit edges, keeps the window's place if
 * IsReachableOn accepts it on one area, and otherwise moves it into the area with the smallest
 * Gap. The areas are passed in, so the calculation needs no application object; the functions that
 * ask Qt about the platform and its screens check for one first.
 */
#include "platform/desktop/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace ambrel {

namespace {

// Gap between two ranges [a0, a1) and [b0, b1); 0 when they overlap.
std::int64_t Gap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
    // [0, 10) and [15, 20) give 5 in either order.
    return std::max<std::int64_t>({0, b0 - a1, a0 - b1});
}

// Overlap of [a0, a1) and [b0, b1).
std::int64_t Overlap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
    return std::max<std::int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

// 64-bit edges: a rectangle from a damaged file may lie near the ends of int.
struct Edges {
    std::int64_t left, top, right, bottom; // right and bottom exclusive
};

Edges EdgesOf(const QRect& r) {
    // QRect::right() is one less than the exclusive edge, hence x plus width; widening before the
    // addition keeps it from overflowing int.
    return {r.x(), r.y(), std::int64_t(r.x()) + r.width(), std::int64_t(r.y()) + r.height()};
}

bool IsReachableOn(const Edges& w, const Edges& a, int minHeight, int minWidth) {
    const std::int64_t needDown = std::min<std::int64_t>({minHeight, w.bottom - w.top, a.bottom - a.top});
    const std::int64_t needAcross = std::min<std::int64_t>({minWidth, w.right - w.left, a.right - a.left});
    // The floor of 1 keeps an empty window, whose need is 0, from counting as reachable.
    return Overlap(w.top, w.bottom, a.top, a.bottom) >= std::max<std::int64_t>(needDown, 1) &&
           Overlap(w.left, w.right, a.left, a.right) >= std::max<std::int64_t>(needAcross, 1);
}

int Inside(std::int64_t start, std::int64_t length, std::int64_t areaStart, std::int64_t areaEnd) {
    // A length of 500 in [0, 1920) may start at 1420 at the latest; a length of 2000 gives -80,
    // raised to 0, so the bounds of the clamp never cross.
    const std::int64_t last = std::max(areaStart, areaEnd - length);
    return static_cast<int>(std::clamp(start, areaStart, last));
}

} // namespace

bool WindowsPlaceThemselves() {
    return qGuiApp == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::vector<QRect> AvailableScreenAreas() {
    std::vector<QRect> areas;
    if (qGuiApp == nullptr) {
        return areas;
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        // An empty area could hold no window, yet might be chosen as the nearest.
        if (!screen->availableGeometry().isEmpty()) {
            areas.push_back(screen->availableGeometry());
        }
    }
    return areas;
}

QPoint ReachablePosition(const QRect& window, const std::vector<QRect>& areas, int minHeight, int minWidth) {
    const Edges w = EdgesOf(window);
    const Edges* nearest = nullptr;
    std::vector<Edges> edges;
    edges.reserve(areas.size());
    for (const QRect& area : areas) {
        edges.push_back(EdgesOf(area));
    }
    // The search keeps a pointer into edges, so the vector is complete before it begins.
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (const Edges& a : edges) {
        if (IsReachableOn(w, a, minHeight, minWidth)) {
            return window.topLeft();
        }
        // Squared distance between the rectangles, in doubles: the gaps can reach 2^32.
        const double dx = double(Gap(w.left, w.right, a.left, a.right));
        const double dy = double(Gap(w.top, w.bottom, a.top, a.bottom));
        // The cap keeps the cast within range and below the starting maximum, so the first area is
        // always taken; on a tie the earlier area stays.
        const auto distance = static_cast<std::int64_t>(std::min(dx * dx + dy * dy, 9.0e18));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &a;
        }
    }
    if (nearest == nullptr) {
        return window.topLeft();
    }
    return {Inside(w.left, w.right - w.left, nearest->left, nearest->right),
            Inside(w.top, w.bottom - w.top, nearest->top, nearest->bottom)};
}

} // namespace ambrel
