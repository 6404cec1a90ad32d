// The colour a display shows: every colour as it is (24 bits and more), or each channel's kept level.
#include "colour/DisplayLevels.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void BM_Shown(benchmark::State& state, const ambrel::DisplayLevels& levels) {
    std::uint32_t colour = 0x00123456u;
    for (auto _ : state) {
        colour = (colour * 1103515245u + 12345u) & 0x00FFFFFFu;
        benchmark::DoNotOptimize(levels.Shown(colour));
    }
}
BENCHMARK_CAPTURE(BM_Shown, EveryColour, ambrel::DisplayLevels());
BENCHMARK_CAPTURE(BM_Shown, Bits565, ambrel::DisplayLevels::WithBits(5, 6, 5));

} // namespace
