// Feeds arbitrary bytes to every text reader of the colour core and checks the promises that hold for any
// input. A broken promise aborts, which libFuzzer reports with the input that caused it.
#include "colour/ColorText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using ambrel::ByteOrder;
using ambrel::ColorRef;
using ambrel::FormatMode;

// The last entry, 5, is the mode for which the formatter must give no text and the reader must
// give 0.
constexpr FormatMode kModes[] = {FormatMode::Dec, FormatMode::Hex, FormatMode::Oct,
                                 FormatMode::RGB, FormatMode::Bin, static_cast<FormatMode>(5)};
constexpr ByteOrder kOrders[] = {ByteOrder::RRGGBB, ByteOrder::BBGGRR};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Text is read back with the mode and byte order it was written in, since another pair may give
// its digits a different meaning.
void CheckRoundTrip(ColorRef colour) {
    for (const FormatMode mode : kModes) {
        for (const ByteOrder order : kOrders) {
            const auto text = ambrel::FormatColorText(colour, mode, order);
            Require(text.has_value() == (static_cast<int>(mode) < 5));
            if (text) {
                Require(ambrel::ParseColorText(*text, mode, order) == static_cast<std::int32_t>(colour));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view carries its length, so zero bytes in the input reach the readers too.
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const FormatMode mode : kModes) {
        for (const ByteOrder order : kOrders) {
            const std::int32_t value = ambrel::ParseColorText(text, mode, order);
            if (mode == FormatMode::RGB) {
                Require(value >= 0 && value <= 0x00FFFFFF);
            }
            if (mode == FormatMode::Bin) {
                Require(value >= 0);
            }
            if (static_cast<int>(mode) >= 5) {
                Require(value == 0);
            }
        }
    }

    const double number = ambrel::ReadNumber(text);
    Require(!std::isnan(number));
    if (const auto rounded = ambrel::RoundToInt32(number)) {
        // A half may go either way: 2.5 passes as 2 or as 3. An infinite number given a rounded
        // value would fail here.
        Require(std::fabs(static_cast<double>(*rounded) - number) <= 0.5);
        // Only the call matters: the number may be negative, which the FromBinary branch below
        // rules out.
        ambrel::ToBinary(*rounded);
    }

    if (const auto binary = ambrel::FromBinary(text)) {
        Require(*binary >= 0);
        // Even 1 must come out at least 24 characters long.
        Require(ambrel::ToBinary(*binary).size() >= 24);
    }

    if (size >= 3) {
        // The first byte is the lowest: 01 02 03 gives 0x030201. The top byte stays zero, so the
        // signed comparison in CheckRoundTrip never sees a negative colour.
        CheckRoundTrip(static_cast<ColorRef>(data[0]) | static_cast<ColorRef>(data[1]) << 8 |
                       static_cast<ColorRef>(data[2]) << 16);
    }
    return 0;
}
