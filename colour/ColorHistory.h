#pragma once

#include "colour/ColorValue.h"

#include <cstddef>
#include <span>
#include <vector>

namespace ambrel {

// The colours taken or copied lately, newest first: a colour already there moves to the top instead of
// showing twice, and past the limit the oldest goes.
class ColorHistory {
public:
    static constexpr std::size_t kLimit = 24;

    // True when the list changed (a colour already on top changes nothing).
    bool Add(ColorRef colour);
    // Colours newest first (a file's order, say), each where it first shows, up to the limit. True when the
    // list changed.
    bool AddAll(std::span<const ColorRef> newestFirst);
    // True when there was anything to clear.
    bool Clear();
    [[nodiscard]] const std::vector<ColorRef>& Colors() const { return colours_; }

private:
    std::vector<ColorRef> colours_;
};

} // namespace ambrel
