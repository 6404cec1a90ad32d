// One pointer move while picking: the grab of the pixels around the hot spot, the magnifier drawn from them,
// moved beside the pointer and painted. Offscreen against a desktop held in memory; under X11
// (QT_QPA_PLATFORM=xcb) also against the X server's own pixels.
#include "controls/pick/Magnifier.h"
#include "controls/pick/MagnifierPick.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// A 1280 x 1024 desktop in memory; it hands out copies of its pixels as a grab does.
class ImageDesktop final : public ambrel::ScreenSource {
public:
    ImageDesktop() : pixels_(1280, 1024, QImage::Format_RGB32) {
        for (int y = 0; y < pixels_.height(); ++y) {
            for (int x = 0; x < pixels_.width(); ++x) {
                pixels_.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
            }
        }
    }
    QPoint PointerPosition() override { return {640, 512}; }
    bool MovePointer(const QPoint&) override { return true; }
    QImage Grab(const QRect& device) override { return pixels_.copy(device); }
    bool CaptureInput(QWindow&) override { return true; }
    void ReleaseInput(QWindow&) override {}

private:
    QImage pixels_;
};

// The desktop's own grab, without taking the pointer and keyboard from the person running the benchmark.
class GrabOnly final : public ambrel::ScreenSource {
public:
    explicit GrabOnly(std::unique_ptr<ambrel::ScreenSource> desktop) : desktop_(std::move(desktop)) {}
    QPoint PointerPosition() override { return {640, 512}; }
    bool MovePointer(const QPoint&) override { return true; }
    QImage Grab(const QRect& device) override { return desktop_->Grab(device); }
    bool CaptureInput(QWindow&) override { return true; }
    void ReleaseInput(QWindow&) override {}

private:
    std::unique_ptr<ambrel::ScreenSource> desktop_;
};

void PointerMoves(benchmark::State& state, std::unique_ptr<ambrel::ScreenSource> source) {
    ambrel::MagnifierPick pick(std::move(source));
    pick.Start();
    ambrel::Magnifier* view = pick.View();
    if (view == nullptr) {
        state.SkipWithError("no magnifier");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Back and forth along a line, one device pixel a move, as a fast mouse reports it.
        const int offset = step++ % 200;
        pick.Follow(QPoint(400 + (offset < 100 ? offset : 200 - offset), 300));
        view->repaint();
        benchmark::DoNotOptimize(view->Rendered().constBits());
    }
}

void BM_PointerMove_MemoryDesktop(benchmark::State& state) {
    PointerMoves(state, std::make_unique<ImageDesktop>());
}
BENCHMARK(BM_PointerMove_MemoryDesktop);

void BM_PointerMove_X11(benchmark::State& state) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("not on X11 (run with QT_QPA_PLATFORM=xcb under an X server)");
        return;
    }
    PointerMoves(state, std::make_unique<GrabOnly>(ambrel::DesktopScreenSource()));
}
BENCHMARK(BM_PointerMove_X11);

} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
