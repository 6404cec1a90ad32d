/*
 * Times turning colours into text and text back into colours, for each text format, with Hex
 * measured in both byte orders. The formatting and parsing loops walk the same eight colours, and
 * the parser is fed texts that the formatter made beforehand in the same mode and order, so the
 * two must agree on both arguments. A third loop parses one loosely typed text over and over. The
 * registrations at the end pair each loop with its mode, order and text.
 */
#include "colour/ColorText.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using ambrel::ByteOrder;
using ambrel::ColorRef;
using ambrel::FormatMode;

// A spread of colours, so that short and long texts (one to three digits per channel) all take their turn.
constexpr std::array<ColorRef, 8> kColours = {0x00000000u, 0x000000FFu, 0x00563412u, 0x00FFFFFFu,
                                              0x000080FFu, 0x00A0B0C0u, 0x00010203u, 0x007F7F7Fu};

void BM_Format(benchmark::State& state, FormatMode mode, ByteOrder order) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = ambrel::FormatColorText(kColours[i++ % kColours.size()], mode, order);
        benchmark::DoNotOptimize(text);
    }
}

void BM_Parse(benchmark::State& state, FormatMode mode, ByteOrder order) {
    // The texts are made before the timed loop, so only parsing is measured. A colour that yields
    // no text leaves an empty string in its place.
    std::array<std::string, kColours.size()> texts;
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        texts[i] = ambrel::FormatColorText(kColours[i], mode, order).value_or("");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int32_t value = ambrel::ParseColorText(texts[i++ % texts.size()], mode, order);
        benchmark::DoNotOptimize(value);
    }
}

// Typed text as a user enters it: prefixes, spaces and mixed case.
void BM_ParseTyped(benchmark::State& state, FormatMode mode, ByteOrder order, const char* text) {
    const std::string typed(text);
    for (auto _ : state) {
        const std::int32_t value = ambrel::ParseColorText(typed, mode, order);
        benchmark::DoNotOptimize(value);
    }
}

BENCHMARK_CAPTURE(BM_Format, Dec, FormatMode::Dec, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Format, Hex_RRGGBB, FormatMode::Hex, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Format, Hex_BBGGRR, FormatMode::Hex, ByteOrder::BBGGRR);
BENCHMARK_CAPTURE(BM_Format, Oct, FormatMode::Oct, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Format, RGB, FormatMode::RGB, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Format, Bin, FormatMode::Bin, ByteOrder::RRGGBB);

BENCHMARK_CAPTURE(BM_Parse, Dec, FormatMode::Dec, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Parse, Hex_RRGGBB, FormatMode::Hex, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Parse, Hex_BBGGRR, FormatMode::Hex, ByteOrder::BBGGRR);
BENCHMARK_CAPTURE(BM_Parse, Oct, FormatMode::Oct, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Parse, RGB, FormatMode::RGB, ByteOrder::RRGGBB);
BENCHMARK_CAPTURE(BM_Parse, Bin, FormatMode::Bin, ByteOrder::RRGGBB);

// All six texts spell one colour: 33023 is 0x80FF, octal 100377 and binary 1000000011111111. With
// red in the lowest byte that is red 255, green 128, blue 0, hence ff8000 in RRGGBB and 0080ff in
// BBGGRR.
BENCHMARK_CAPTURE(BM_ParseTyped, Dec, FormatMode::Dec, ByteOrder::RRGGBB, " 33 023.0 ");
BENCHMARK_CAPTURE(BM_ParseTyped, Hex_RRGGBB, FormatMode::Hex, ByteOrder::RRGGBB, "&hff 80 00");
BENCHMARK_CAPTURE(BM_ParseTyped, Hex_BBGGRR, FormatMode::Hex, ByteOrder::BBGGRR, "&H00 80 ff");
BENCHMARK_CAPTURE(BM_ParseTyped, Oct, FormatMode::Oct, ByteOrder::RRGGBB, "&o 100377");
BENCHMARK_CAPTURE(BM_ParseTyped, RGB, FormatMode::RGB, ByteOrder::RRGGBB, "rgb( 255 , 128 , 0 )");
BENCHMARK_CAPTURE(BM_ParseTyped, Bin, FormatMode::Bin, ByteOrder::RRGGBB, "1000 0000 1111 1111");

} // namespace
