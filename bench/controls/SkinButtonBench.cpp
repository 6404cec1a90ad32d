// A face rebuild against a press: the rebuild reads the skin, a press only copies a prepared face.
#include "controls/skin/CSkinButton.h"
#include "tests/support/SavedButtons.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Each benchmark gets a fresh button from here, sized before its properties are read, and times
// either a forced Redraw or synthetic mouse events. Both press benchmarks note the skin access
// count after this setup and compare it after their loop, so a press that reads the skin reports
// an error.
std::unique_ptr<ambrel::CSkinButton> MainWindowButton() {
    auto button = std::make_unique<ambrel::CSkinButton>();
    button->resize(105, 28);
    button->ReadProperties(ambrel::test::MainWindowButtonBag(QStringLiteral("&Скопировать")));
    return button;
}

void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    // Near the middle of the 105 by 28 button, so the event lands inside it.
    const QPointF at(50, 14);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    // Delivery is synchronous: the handler has finished before the stack event goes, and no event
    // loop has to run.
    QCoreApplication::sendEvent(&widget, &event);
}

void BM_FaceRebuild(benchmark::State& state) {
    const auto button = MainWindowButton();
    for (auto _ : state) {
        button->Redraw(true);
        // constBits reads the pixels without detaching the image, so no deep copy enters the
        // timing.
        benchmark::DoNotOptimize(button->Image().Image().constBits());
    }
}
BENCHMARK(BM_FaceRebuild);

// Presses only: each one shows the pressed face again (the hit region of the first is kept).
void BM_Press(benchmark::State& state) {
    const auto button = MainWindowButton();
    const std::uint64_t skinAccess = button->SkinAccessCount();
    for (auto _ : state) {
        SendMouse(*button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        benchmark::DoNotOptimize(button->Image().Image().constBits());
    }
    // Untimed, but still ahead of the count check, which therefore covers this release too.
    SendMouse(*button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    if (button->SkinAccessCount() != skinAccess) {
        state.SkipWithError("a press touched the skin");
    }
}
BENCHMARK(BM_Press);

void BM_PressAndRelease(benchmark::State& state) {
    const auto button = MainWindowButton();
    const std::uint64_t skinAccess = button->SkinAccessCount();
    for (auto _ : state) {
        SendMouse(*button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        SendMouse(*button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        benchmark::DoNotOptimize(button->Image().Image().constBits());
    }
    if (button->SkinAccessCount() != skinAccess) {
        state.SkipWithError("a press touched the skin");
    }
}
BENCHMARK(BM_PressAndRelease);

} // namespace

int main(int argc, char* argv[]) {
    // Must precede QApplication, which loads the platform plugin; the 1 replaces any value already
    // in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
