#pragma once

namespace ambrel {

// How the magnifier looks at the screen: its blocks' size (0 for the first size) and the side of the square
// a take averages. A run keeps it from one pick to the next.
struct MagnifierLens {
    int block = 0;
    int sample = 1;
    bool operator==(const MagnifierLens&) const = default;
};

} // namespace ambrel
