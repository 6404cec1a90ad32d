// The refresh cycle alone, and one slider notification through to every widget painted.
#include "DragWindow.h"
#include "colour/ColorValue.h"
#include "platform/drawing/ShownColors.h"
#include "window/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<ambrel::Form1>& WindowSlot() {
    static std::unique_ptr<ambrel::Form1> slot;
    return slot;
}

// One window for all runs, shown on the offscreen platform.
ambrel::Form1& Window() {
    std::unique_ptr<ambrel::Form1>& form = WindowSlot();
    if (!form) {
        form = std::make_unique<ambrel::Form1>();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
    return *form;
}

void UpdateColorBothFlags(benchmark::State& state) {
    ambrel::Form1& form = Window();
    form.SetColor(ambrel::ComposeColor(200, 100, 50), true, true);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.UpdateColor(true, true);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(UpdateColorBothFlags);

// The 256 columns of the bar, the largest part of a refresh.
void DrawGradientColumns(benchmark::State& state) {
    ambrel::Form1& form = Window();
    for (auto _ : state) {
        form.DrawGradient();
    }
}
BENCHMARK(DrawGradientColumns);

// A new colour each time, so that every text and swatch really changes.
void SetColorBothFlags(benchmark::State& state) {
    ambrel::Form1& form = Window();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) & 0xFF;
        form.SetColor(ambrel::ComposeColor(step, 255 - step, step / 2), true, true);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(SetColorBothFlags);

// A key on the red slider: its position handler with the yield, the refresh, and the painting of every widget
// that changed.
void SliderNotificationPainted(benchmark::State& state) {
    ambrel::Form1& form = Window();
    QSlider* slider = form.Ui().slClr[0];
    slider->setFocus();
    QCoreApplication::processEvents();
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(slider, up ? Qt::Key_Right : Qt::Key_Left);
        QCoreApplication::processEvents();
        up = !up;
    }
}
BENCHMARK(SliderNotificationPainted);

// The preview's nearest colour on this screen (offscreen: 32 bits, every colour as it is).
void ShownColorOnTheScreen(benchmark::State& state) {
    (void)Window();
    std::uint32_t colour = 0x00123456u;
    for (auto _ : state) {
        colour = (colour * 1103515245u + 12345u) & 0x00FFFFFFu;
        benchmark::DoNotOptimize(ambrel::ShownColor(colour));
    }
}
BENCHMARK(ShownColorOnTheScreen);

// Ten megabytes in the result box: the paste itself (read in Bin, the box painted) and then one key released
// in the box, which reads the whole text again.
constexpr qsizetype kLongText = qsizetype{10} * 1024 * 1024;

QLineEdit& LongTextBox() {
    ambrel::Form1& form = Window();
    QTest::mouseClick(form.Ui().optDecHex[4], Qt::LeftButton, {}, QPoint(8, 8));
    QLineEdit* box = form.Ui().txtMain;
    box->setFocus();
    return *box;
}

void PasteTenMegabytes(benchmark::State& state) {
    QLineEdit& box = LongTextBox();
    QGuiApplication::clipboard()->setText(QString(kLongText - 1, QLatin1Char('0')) + QLatin1Char('1'));
    for (auto _ : state) {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    box.setText(QString());
    QCoreApplication::processEvents();
}
BENCHMARK(PasteTenMegabytes)->Unit(benchmark::kMillisecond);

void KeyInTenMegabytes(benchmark::State& state) {
    QLineEdit& box = LongTextBox();
    box.setText(QString(kLongText - 1, QLatin1Char('0')) + QLatin1Char('1'));
    QCoreApplication::processEvents();
    bool left = true;
    for (auto _ : state) {
        QTest::keyClick(&box, left ? Qt::Key_Left : Qt::Key_Right);
        QCoreApplication::processEvents();
        left = !left;
    }
    box.setText(QString());
    QCoreApplication::processEvents();
}
BENCHMARK(KeyInTenMegabytes)->Unit(benchmark::kMillisecond);

// A digit typed into the ten megabytes, then taken back: each key changes the text, which the box lays out
// again as a whole before it is read.
void TypeInTenMegabytes(benchmark::State& state) {
    QLineEdit& box = LongTextBox();
    box.setText(QString(kLongText - 1, QLatin1Char('0')) + QLatin1Char('1'));
    QCoreApplication::processEvents();
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(&box, type ? Qt::Key_0 : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        type = !type;
    }
    box.setText(QString());
    QCoreApplication::processEvents();
}
BENCHMARK(TypeInTenMegabytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows go while the application they belong to is still there.
    ambrel::bench::CloseDragWindow();
    ambrel::bench::CloseContrastWindow();
    WindowSlot().reset();
    return 0;
}
