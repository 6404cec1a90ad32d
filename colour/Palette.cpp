/*
 * Writes lists of colours as a GIMP palette, a CSS block or plain lines, reads palettes back, and
 * blends two colours into a gradient. The reader decides once, from the first line, whether rows
 * go to GimpRow or to the caller's lineColour. GradientSteps only picks column numbers and leaves
 * the blending to GradientColumn, so each step equals a column of the bar.
 */
#include "colour/Palette.h"

#include "colour/TextBlanks.h"
#include "colour/WebColorWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace ambrel {

namespace {

constexpr std::string_view kGimpHeader = "GIMP Palette";

// The blanks of a line: spaces and tabs, and the carriage return of a file written with CR LF.
constexpr std::string_view kLineBlanks = " \t\r";

bool IsBlank(char c) {
    return IsBlankOf(c, kLineBlanks);
}

// Right-aligns in three places, 7 becoming two spaces and "7"; the min keeps the unsigned
// subtraction from wrapping on longer text.
std::string Padded(int value) {
    std::string text = std::to_string(value);
    return std::string(3 - std::min<std::size_t>(3, text.size()), ' ') + text;
}

// A row of a GIMP palette: three whole numbers 0..255 between blanks, then anything (the name).
std::optional<ColorRef> GimpRow(std::string_view line) {
    std::array<int, 3> channel{};
    for (int& value : channel) {
        while (!line.empty() && IsBlank(line.front())) {
            line.remove_prefix(1);
        }
        // from_chars skips no blanks itself, hence the loop before it. An empty rest, a word or a
        // number too big for int ends in an error, and 300 fails the range test.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || value < 0 || value > 255) {
            return std::nullopt;
        }
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        // A number has to end at a blank or at the line's end, so "12.5 0 0" and "255,0,0" are no
        // rows.
        if (!line.empty() && !IsBlank(line.front())) {
            return std::nullopt;
        }
    }
    return ComposeColor(channel[0], channel[1], channel[2]);
}

bool IsGimpHeaderLine(std::string_view line) {
    return line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:");
}

} // namespace

std::string WriteGimpPalette(std::string_view name, std::span<const ColorRef> colours) {
    std::string text = std::string(kGimpHeader) + "\nName: " + std::string(name) + "\n#\n";
    for (const ColorRef colour : colours) {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        SplitColor(colour, r, g, b);
        text += Padded(r) + ' ' + Padded(g) + ' ' + Padded(b) + '\t' +
                WriteWebColor(colour, WebNotation::Hex) + '\n';
    }
    return text;
}

std::string WriteCssPalette(std::span<const ColorRef> colours) {
    std::string text = ":root {\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        text += "  --ambrel-" + std::to_string(i + 1) + ": " + WriteWebColor(colours[i], WebNotation::Hex) +
                ";\n";
    }
    return text + "}\n";
}

std::string WriteTextPalette(std::span<const ColorRef> colours,
                             const std::function<std::string(ColorRef)>& text) {
    std::string lines;
    for (const ColorRef colour : colours) {
        lines += text(colour) + '\n';
    }
    return lines;
}

PaletteReading ReadPalette(std::string_view text,
                           const std::function<std::optional<ColorRef>(std::string_view line)>& lineColour) {
    PaletteReading reading;
    // A byte order mark some editors write says nothing about the colours.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // Without a line feed find gives npos, and substr then takes the whole text as the first line.
    const bool gimp = TrimmedOf(text.substr(0, text.find('\n')), kLineBlanks) == kGimpHeader;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = TrimmedOf(text.substr(0, end), kLineBlanks);
        // The last line may lack its line feed; the min keeps the cut within the text, as
        // remove_prefix requires.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (std::exchange(first, false) && gimp) {
            continue;
        }
        // The header test depends on gimp because in a plain list "#ff0000" may be a colour, not a
        // comment.
        if (line.empty() || (gimp && IsGimpHeaderLine(line))) {
            continue;
        }
        if (const std::optional<ColorRef> colour = gimp ? GimpRow(line) : lineColour(line)) {
            // Whatever lineColour sets in the top byte is dropped, leaving the three channels.
            reading.colours.push_back(*colour & 0x00FFFFFFu);
        } else {
            ++reading.skipped;
        }
    }
    return reading;
}

ColorRef GradientColumn(const std::array<ColorRef, 2>& ends, int column) {
    // Outside 0..255 the blend would run past its ends and out of a byte's range.
    column = std::clamp(column, 0, 255);
    std::array<std::uint8_t, 3> from{};
    std::array<std::uint8_t, 3> to{};
    SplitColor(ends[0], from[0], from[1], from[2]);
    SplitColor(ends[1], to[0], to[1], to[2]);
    std::array<int, 3> channel{};
    for (std::size_t c = 0; c < 3; ++c) {
        // c0 + column * (c1 - c0) / 255 to the nearest integer, in whole numbers: 255 * c0 + column * d is
        // never an odd multiple of 127.5, so adding half the divisor and flooring rounds it.
        const int scaled = 255 * from[c] + column * (to[c] - from[c]);
        // scaled is a blend of two values from 0 up, so it is never negative and the division
        // floors. From 10 to 20 at column 128: scaled is 3830, and 7915 / 510 gives 15.
        channel[c] = (2 * scaled + 255) / 510;
    }
    return ComposeColor(channel[0], channel[1], channel[2]);
}

std::vector<ColorRef> GradientSteps(const std::array<ColorRef, 2>& ends, int steps) {
    // At least two steps also keeps the divisor steps - 1 below from being zero.
    steps = std::clamp(steps, kFewestGradientSteps, kMostGradientSteps);
    std::vector<ColorRef> colours;
    colours.reserve(static_cast<std::size_t>(steps));
    // Three steps give columns 0, 128 (from 127.5) and 255, so both ends are met exactly; 256
    // steps give every column once.
    for (int i = 0; i < steps; ++i) {
        // round(i * 255 / (steps - 1)), halves up.
        colours.push_back(GradientColumn(ends, (2 * i * 255 + (steps - 1)) / (2 * (steps - 1))));
    }
    return colours;
}

} // namespace ambrel
