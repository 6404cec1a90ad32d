#pragma once

#include "colour/ColorValue.h"

#include <array>
#include <cstdint>
#include <span>

namespace ambrel {

// What a direct-colour display shows for every colour. Each channel keeps its top bits, as many as the
// display's mask for it holds, and shows that level as the 8-bit value the display widens it back to.
class DisplayLevels {
public:
    using Table = std::array<std::uint8_t, 256>;

    // A display that shows every colour as it is (24 bits and more).
    DisplayLevels() = default;
    DisplayLevels(const Table& red, const Table& green, const Table& blue);

    // A channel kept in `bits` bits (0 to 8): value v shows as shownAs[v >> (8 - bits)]. Without one value
    // for each of the 2^bits levels, a level shows with its bits repeated (0b10110 as 0b10110101), the way
    // displays commonly widen them.
    [[nodiscard]] static Table Channel(int bits, std::span<const std::uint8_t> shownAs = {});
    // Every channel widened by repeating its bits: 5, 6, 5 for the common 16-bit displays.
    [[nodiscard]] static DisplayLevels WithBits(int redBits, int greenBits, int blueBits);

    [[nodiscard]] bool ShowsEveryColour() const { return exact_; }
    // The colour shown for a plain colour (its top byte is dropped).
    [[nodiscard]] ColorRef Shown(ColorRef plain) const;

private:
    bool exact_ = true;
    Table red_{};
    Table green_{};
    Table blue_{};
};

} // namespace ambrel
