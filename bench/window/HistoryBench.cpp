// The colour history's cost: the window's start-up with a full history against an empty one (the difference
// is the budget: 1 ms), and the history's write when a pick adds a colour (5 ms, wall time: the write waits
// for the disk).
#include "colour/ColorHistory.h"
#include "platform/files/HistoryFile.h"
#include "window/Form1.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<ambrel::ColorRef> Colours(std::size_t count) {
    std::vector<ambrel::ColorRef> colours;
    for (std::size_t i = 0; i < count; ++i) {
        colours.push_back(static_cast<ambrel::ColorRef>(i * 0x0A0B0C) & 0x00FFFFFFu);
    }
    return colours;
}

// Form1's constructor, which runs the whole start-up, with a history of state.range(0) colours.
void WindowStartWithHistory(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Ostrel.ini"));
    const auto count = static_cast<std::size_t>(state.range(0));
    if (count > 0 && !ambrel::WriteHistoryFile(settings, Colours(count))) {
        state.SkipWithError("no history file");
        return;
    }
    for (auto _ : state) {
        const ambrel::Form1 form(settings);
        benchmark::DoNotOptimize(form.History().Colors().size());
    }
}
BENCHMARK(WindowStartWithHistory)->Arg(0)->Arg(ambrel::ColorHistory::kLimit)->Unit(benchmark::kMillisecond);

// A pick's colour on top of a full history: the list and the file's atomic replacement under the lock.
void HistoryWriteAtAPick(benchmark::State& state) {
    const QTemporaryDir dir;
    ambrel::Form1 form(dir.filePath(QStringLiteral("Ostrel.ini")));
    form.RememberColors(Colours(ambrel::ColorHistory::kLimit));
    ambrel::ColorRef colour = 0x00123456u;
    for (auto _ : state) {
        colour = (colour * 1103515245u + 12345u) & 0x00FFFFFFu;
        form.RememberColor(colour);
    }
}
BENCHMARK(HistoryWriteAtAPick)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
