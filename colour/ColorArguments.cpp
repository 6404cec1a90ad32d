/*
 * Turns command-line text into colours and colours back into text. Reading tries a plain decimal
 * number first and hands whatever that refuses to the web colour reader. Printing looks the format
 * name up in kPrintFormatNames and calls the writer at the same index.
 */
#include "colour/ColorArguments.h"

#include "colour/ColorText.h"
#include "colour/TextBlanks.h"
#include "colour/WebColorReader.h"
#include "colour/WebColorWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ambrel {

namespace {

// Digits only, blanks around allowed; nullopt for anything else or a number past the largest colour.
std::optional<ColorRef> PlainDecimal(std::string_view text) {
    text = TrimmedOf(text, " \t\n\r");
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        // Checked after each digit, so value is at most 16777215 before the next multiplication
        // and 167772159 after it: 32 bits cannot wrap, however long the text.
        if (value > 0x00FFFFFFu) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::optional<ColorRef> ReadColorArgument(std::string_view text) {
    // A number that is too large, such as 16777216, is refused here and still goes to the web
    // reader.
    if (const std::optional<ColorRef> number = PlainDecimal(text)) {
        return number;
    }
    return ReadWebColor(text);
}

// A name added to the list without its writer still compiles, but leaves a null pointer at the end
// of kWriters.
std::optional<std::string> PrintColor(ColorRef colour, std::string_view formatName) {
    using Writer = std::string (*)(ColorRef plain);
    // In the order of kPrintFormatNames.
    static constexpr std::array<Writer, kPrintFormatNames.size()> kWriters = {
        [](ColorRef c) { return *FormatColorText(c, FormatMode::Dec, ByteOrder::RRGGBB); },
        [](ColorRef c) { return *FormatColorText(c, FormatMode::Hex, ByteOrder::RRGGBB); },
        [](ColorRef c) { return *FormatColorText(c, FormatMode::Hex, ByteOrder::BBGGRR); },
        [](ColorRef c) { return *FormatColorText(c, FormatMode::Oct, ByteOrder::RRGGBB); },
        [](ColorRef c) { return *FormatColorText(c, FormatMode::RGB, ByteOrder::RRGGBB); },
        [](ColorRef c) { return *FormatColorText(c, FormatMode::Bin, ByteOrder::RRGGBB); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Hex); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Rgb); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Hsl); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Oklch); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Oklab); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Lab); },
        [](ColorRef c) { return WriteWebColor(c, WebNotation::Lch); },
    };
    const auto* found = std::find(kPrintFormatNames.begin(), kPrintFormatNames.end(), formatName);
    if (found == kPrintFormatNames.end()) {
        return std::nullopt;
    }
    // Drops the top byte, which the decimal writer would show as a sign: 0xFF0000FF prints as 255,
    // not -16776961.
    return kWriters[static_cast<std::size_t>(found - kPrintFormatNames.begin())](colour & 0x00FFFFFFu);
}

} // namespace ambrel
