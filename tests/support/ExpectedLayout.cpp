/*
 * Adds up a control's offsets through its nested containers to get its place in the client area,
 * then scales twips to pixels.
 */
#include "tests/support/ExpectedLayout.h"

namespace ambrel::test {

namespace {

std::optional<ExpectedPlace> Row(std::string_view control) {
    // Line1 is stored apart from kExpectedPlaces, so the loop below would miss it.
    if (control == kExpectedLine1.control) {
        return kExpectedLine1;
    }
    for (const ExpectedPlace& place : kExpectedPlaces) {
        if (place.control == control) {
            return place;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ExpectedPlace> ExpectedPlaceOf(std::string_view control) {
    std::optional<ExpectedPlace> place = Row(control);
    if (!place) {
        return std::nullopt;
    }
    ExpectedPlace inWindow = *place;
    // optDecHex(1) starts at (765, 0); Picture1 makes it (855, 270), Frame3 (900, 3960). Container
    // chains must end at Form1.
    for (std::string_view container = place->container; container != "Form1";) {
        const std::optional<ExpectedPlace> outer = Row(container);
        if (!outer) {
            return std::nullopt;
        }
        inWindow.left += outer->left;
        inWindow.top += outer->top;
        container = outer->container;
    }
    inWindow.container = "Form1";
    return inWindow;
}

QRect ExpectedPixelRect(const ExpectedPlace& place) {
    // Line1 has zero width, so its rectangle is empty.
    return {PixelsAt96Dpi(place.left), PixelsAt96Dpi(place.top), PixelsAt96Dpi(place.width),
            PixelsAt96Dpi(place.height)};
}

} // namespace ambrel::test
