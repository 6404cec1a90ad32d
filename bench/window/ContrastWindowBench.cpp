// The contrast window: a new pair shown and painted, and the colour arithmetic of one pair alone.
#include "DragWindow.h"
#include "colour/Contrast.h"
#include "colour/ContrastSuggestion.h"
#include "colour/VisionDeficiency.h"
#include "window/ContrastWindow.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct ContrastBenchWindows {
    QWidget owner;
    ambrel::ContrastWindow window{owner, nullptr};
};

std::unique_ptr<ContrastBenchWindows>& ContrastSlot() {
    static std::unique_ptr<ContrastBenchWindows> slot;
    return slot;
}

ambrel::ContrastWindow& ShownContrastWindow() {
    std::unique_ptr<ContrastBenchWindows>& windows = ContrastSlot();
    if (!windows) {
        windows = std::make_unique<ContrastBenchWindows>();
        windows->owner.show();
        windows->window.show();
        (void)QTest::qWaitForWindowExposed(&windows->window);
    }
    return windows->window;
}

// A text colour that changes on every run, as a slider drag changes it, on a fixed background.
ambrel::ColorRef NextText(int& step) {
    step = (step + 1) & 0xFF;
    return ambrel::ComposeColor(step, 255 - step, (step * 7) & 0xFF);
}

// A pair change through to the window painted: ratio, verdicts, both suggestions, the four simulations, the
// texts set, and the event loop run until the window has repainted.
void ContrastPairChangePainted(benchmark::State& state) {
    ambrel::ContrastWindow& window = ShownContrastWindow();
    int step = 0;
    for (auto _ : state) {
        window.ShowPair({NextText(step), ambrel::ComposeColor(250, 250, 240)}, 0);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ContrastPairChangePainted)->Unit(benchmark::kMicrosecond);

// The arithmetic of one pair without the window.
void ContrastPairArithmetic(benchmark::State& state) {
    int step = 0;
    const ambrel::ColorRef background = ambrel::ComposeColor(250, 250, 240);
    for (auto _ : state) {
        const ambrel::ColorRef text = NextText(step);
        benchmark::DoNotOptimize(ambrel::ContrastHundredths(text, background));
        for (const int least : {450, 700}) {
            benchmark::DoNotOptimize(ambrel::SuggestPassingText(text, background, least));
        }
        for (const ambrel::VisionDeficiency deficiency : ambrel::kVisionDeficiencies) {
            benchmark::DoNotOptimize(ambrel::ContrastHundredths(
                ambrel::SimulateVision(text, deficiency), ambrel::SimulateVision(background, deficiency)));
        }
    }
}
BENCHMARK(ContrastPairArithmetic)->Unit(benchmark::kMicrosecond);

} // namespace

void ambrel::bench::CloseContrastWindow() {
    ContrastSlot().reset();
}
