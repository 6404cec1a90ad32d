// One move of a marker drag on the gradient bar: the bar put back, the marker drawn, the colour sampled and
// loaded through the refresh cycle, and every widget that changed painted.
#include "DragWindow.h"
#include "colour/ColorValue.h"
#include "controls/PictureBox.h"
#include "window/Form1.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<ambrel::Form1>& DragWindowSlot() {
    static std::unique_ptr<ambrel::Form1> slot;
    return slot;
}

// The bar from black (left) to white (right), the left end active. A drag's release hands the colour under
// the marker to the active end, so each run starts from this again: otherwise the bar turns white run by run
// and the moves stop changing the colour.
void BlackToWhite(ambrel::Form1& form) {
    form.picGradClr_MouseDown(1, 1, 0, 0, 0);
    form.SetColor(ambrel::ComposeColor(255, 255, 255), true, true);
    form.picGradClr_MouseDown(0, 1, 0, 0, 0);
    form.SetColor(ambrel::ComposeColor(0, 0, 0), true, true);
    QCoreApplication::processEvents();
}

// A window of its own, shown on the offscreen platform and active.
ambrel::Form1& DragWindow() {
    std::unique_ptr<ambrel::Form1>& form = DragWindowSlot();
    if (!form) {
        form = [] {
            auto made = std::make_unique<ambrel::Form1>(QStringLiteral("/nonexistent/Ostrel.ini"));
            made->SetProgramEnd([] {});
            made->show();
            (void)QTest::qWaitForWindowExposed(made.get());
            made->activateWindow();
            (void)QTest::qWaitForWindowActive(made.get());
            return made;
        }();
    }
    return *form;
}

QPoint OnBar(ambrel::Form1& form, int x) {
    return form.Ui().picGrad->mapTo(&form, QPoint(x, 9));
}

// A real move event through the window (QTest runs the event loop after it, so the painting is included).
// Each move goes to another column: a move to the same spot would be dropped. The moves that left the colour
// as it was are counted ("unmoved"); a figure with any of them does not measure a move.
void GradientDragMovePainted(benchmark::State& state) {
    ambrel::Form1& form = DragWindow();
    BlackToWhite(form);
    QWindow* window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, OnBar(form, 0));
    int x = 0;
    double unmoved = 0;
    for (auto _ : state) {
        x = (x + 37) & 0xFF;
        const ambrel::ColorRef before = form.State().CurrentColor;
        QTest::mouseMove(window, OnBar(form, x));
        unmoved += form.State().CurrentColor == before ? 1 : 0;
    }
    state.counters["unmoved"] = unmoved;
    QTest::mouseRelease(window, Qt::LeftButton, {}, OnBar(form, x));
    QCoreApplication::processEvents();
}
BENCHMARK(GradientDragMovePainted);

} // namespace

void ambrel::bench::CloseDragWindow() {
    DragWindowSlot().reset();
}
