/*
 * Works out the colour a display with fewer bits per channel shows for a plain one. Channel fills
 * a 256-entry table ahead of time, so Shown only splits the colour, looks up one byte per channel
 * and composes the result. A default-constructed object is exact and leaves its tables unread.
 */
#include "colour/DisplayLevels.h"

#include <algorithm>

namespace ambrel {

namespace {

// A level of `bits` bits widened to 8 by repeating its bit pattern.
std::uint8_t Repeated(int level, int bits) {
    int wide = 0;
    // For level 22 in 5 bits the shifts are 3 and -2: 176 | 5 gives 181.
    for (int shift = 8 - bits; shift > -bits; shift -= bits) {
        wide |= shift >= 0 ? level << shift : level >> -shift;
    }
    return static_cast<std::uint8_t>(wide & 0xFF);
}

} // namespace

DisplayLevels::DisplayLevels(const Table& red, const Table& green, const Table& blue)
    : exact_(false), red_(red), green_(green), blue_(blue) {}

DisplayLevels::Table DisplayLevels::Channel(int bits, std::span<const std::uint8_t> shownAs) {
    bits = std::clamp(bits, 0, 8);
    const std::size_t levels = std::size_t{1} << bits;
    const bool given = shownAs.size() >= levels;
    Table table{};
    // Repeated would never finish with a step of 0, so a channel without bits leaves here, showing
    // 0 throughout.
    if (bits == 0) {
        return table;
    }
    for (int value = 0; value < 256; ++value) {
        const int level = value >> (8 - bits);
        table[static_cast<std::size_t>(value)] =
            given ? shownAs[static_cast<std::size_t>(level)] : Repeated(level, bits);
    }
    return table;
}

DisplayLevels DisplayLevels::WithBits(int redBits, int greenBits, int blueBits) {
    return {Channel(redBits), Channel(greenBits), Channel(blueBits)};
}

ColorRef DisplayLevels::Shown(ColorRef plain) const {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(plain, red, green, blue);
    if (exact_) {
        return ComposeColor(red, green, blue);
    }
    return ComposeColor(red_[red], green_[green], blue_[blue]);
}

} // namespace ambrel
