/*
 * Times the writing of colours as web text and the reading of such text, one benchmark per
 * notation or input form. The writing runs cycle through a fixed table of colours, so a result
 * averages over all of them, while a reading run repeats one string and so shows the cost of that
 * form alone. Setup stays outside the timed loops.
 */
#include "colour/WebColorReader.h"
#include "colour/WebColorWriter.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

using ambrel::ColorRef;
using ambrel::WebNotation;

// 64 colours spread over the cube, so that the hue-based writers meet every kind of colour.
std::array<ColorRef, 64> SpreadColours() {
    std::array<ColorRef, 64> colours{};
    std::uint32_t state = 0x9E3779B9u;
    for (ColorRef& colour : colours) {
        // Unsigned arithmetic wraps modulo 2^32, and the fixed seed gives the same table in every
        // run, so timings stay comparable.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits: the top byte stays clear, and the low bits, which repeat
        // soonest in such a generator, are dropped.
        colour = state >> 8;
    }
    // Black, white and a mid grey have no hue, a case the generated colours would hardly hit.
    colours[0] = 0x00000000u;
    colours[1] = 0x00FFFFFFu;
    colours[2] = 0x00808080u;
    return colours;
}

void BM_WriteWeb(benchmark::State& state, WebNotation notation) {
    const std::array<ColorRef, 64> colours = SpreadColours();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = ambrel::WriteWebColor(colours[i++ % colours.size()], notation);
        benchmark::DoNotOptimize(text);
    }
}

void BM_ReadWeb(benchmark::State& state, const char* text) {
    const std::string input(text);
    for (auto _ : state) {
        auto colour = ambrel::ReadWebColor(input);
        benchmark::DoNotOptimize(colour);
    }
}

BENCHMARK_CAPTURE(BM_WriteWeb, Hex, WebNotation::Hex);
BENCHMARK_CAPTURE(BM_WriteWeb, Rgb, WebNotation::Rgb);
BENCHMARK_CAPTURE(BM_WriteWeb, Hsl, WebNotation::Hsl);
BENCHMARK_CAPTURE(BM_WriteWeb, Hsv, WebNotation::Hsv);
BENCHMARK_CAPTURE(BM_WriteWeb, QColor, WebNotation::QColor);
BENCHMARK_CAPTURE(BM_WriteWeb, Oklch, WebNotation::Oklch);
BENCHMARK_CAPTURE(BM_WriteWeb, Oklab, WebNotation::Oklab);
BENCHMARK_CAPTURE(BM_WriteWeb, Lab, WebNotation::Lab);
BENCHMARK_CAPTURE(BM_WriteWeb, Lch, WebNotation::Lch);

BENCHMARK_CAPTURE(BM_ReadWeb, Hex, "#9aff00");
BENCHMARK_CAPTURE(BM_ReadWeb, Hex_alpha_blanks, "  #9AFF0080\n");
BENCHMARK_CAPTURE(BM_ReadWeb, Bare_hex, "9aff00");
BENCHMARK_CAPTURE(BM_ReadWeb, Rgb_commas, "rgb(154, 255, 0)");
// 60.5% of 255 is 154.275, so this is about the same colour as above.
BENCHMARK_CAPTURE(BM_ReadWeb, Rgb_spaces_alpha, "rgba(60.5% 100% 0 / 50%)");
BENCHMARK_CAPTURE(BM_ReadWeb, Hsl_commas, "hsl(83.8, 100%, 50%)");
// 0.2328 turn is 83.808 degrees, close to the 83.8 above.
BENCHMARK_CAPTURE(BM_ReadWeb, Hsl_units_alpha, "hsl(0.2328turn 100% 50% / .5)");
BENCHMARK_CAPTURE(BM_ReadWeb, Hwb, "hwb(83.8 0% 0%)");
BENCHMARK_CAPTURE(BM_ReadWeb, Oklch, "oklch(62.8% 0.2577 29.23)");
BENCHMARK_CAPTURE(BM_ReadWeb, Oklch_out_of_gamut, "oklch(90% 0.4 140)");
BENCHMARK_CAPTURE(BM_ReadWeb, Oklch_far_out_of_gamut, "oklch(50% 1e6 30)");
BENCHMARK_CAPTURE(BM_ReadWeb, Lab_out_of_gamut, "lab(50% 150 0)");
BENCHMARK_CAPTURE(BM_ReadWeb, Color_display_p3, "color(display-p3 1 0 0)");
BENCHMARK_CAPTURE(BM_ReadWeb, Named_short, "red");
BENCHMARK_CAPTURE(BM_ReadWeb, Named_long, "LightGoldenrodYellow");
BENCHMARK_CAPTURE(BM_ReadWeb, Refused, "not a colour at all");
// Four values are allowed, alpha included, so only the fifth makes this text invalid.
BENCHMARK_CAPTURE(BM_ReadWeb, Refused_late, "rgb(154, 255, 0, 0.5, 1)");

} // namespace
