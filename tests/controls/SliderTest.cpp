// A slider copies its remembered tick marks and lets the style draw the groove and the handle over them; what
// the screen shows must be what the style would have drawn, at every position and whatever changed.
#include "controls/Slider.h"

#include "tests/support/Pixels.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(300, 60);
        window_.setAutoFillBackground(true);
        slider_->setGeometry(10, 12, 259, 31);
        slider_->setRange(0, 255);
        slider_->setPageStep(5);
        slider_->setTickInterval(5);
        slider_->setTickPosition(QSlider::TicksBelow);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    QImage OnScreen() { return test::OnScreen(window_); }

    // A plain slider in its place, in the same state, shows the slider as the style draws it. Painted twice:
    // the first time Fusion draws a groove of a new look it draws the marks in the groove's outline colour.
    QImage AsThePlainSlider() {
        QSlider plain(slider_->orientation(), &window_);
        plain.setGeometry(slider_->geometry());
        plain.setRange(slider_->minimum(), slider_->maximum());
        plain.setPageStep(slider_->pageStep());
        plain.setTickInterval(slider_->tickInterval());
        plain.setTickPosition(slider_->tickPosition());
        plain.setValue(slider_->value());
        plain.setPalette(slider_->palette());
        plain.setEnabled(slider_->isEnabled());
        const bool focused = slider_->hasFocus();
        slider_->hide();
        plain.show();
        if (focused) {
            plain.setFocus(Qt::TabFocusReason);
        }
        (void)OnScreen();
        plain.repaint();
        QImage shown = OnScreen();
        slider_->show();
        if (focused) {
            slider_->setFocus(Qt::TabFocusReason);
        }
        QCoreApplication::processEvents();
        return shown;
    }

    QWidget window_;
    Slider* slider_ = new Slider(Qt::Horizontal, &window_);
};

TEST_F(SliderTest, MarksAreCopiedAtEveryPosition) {
    for (const int value : {0, 1, 7, 128, 200, 254, 255}) {
        SCOPED_TRACE(value);
        slider_->setValue(value);
        EXPECT_EQ(OnScreen(), AsThePlainSlider());
    }
    EXPECT_GT(slider_->Ticks().copied, 5);
}

// Only the rows of the marks are remembered: other pixels under the slider may change, and the marks are
// still copied, the groove and the handle drawn over what is there now.
TEST_F(SliderTest, MarksAreCopiedOverNewPixelsAboveThem) {
    slider_->setValue(10);
    (void)OnScreen();
    QWidget patch(&window_);
    patch.setAutoFillBackground(true);
    QPalette palette = patch.palette();
    palette.setColor(QPalette::Window, QColor(30, 90, 160));
    patch.setPalette(palette);
    patch.setGeometry(slider_->x(), slider_->y(), slider_->width(), slider_->height() / 2);
    patch.lower();
    patch.show();
    const int copied = slider_->Ticks().copied;
    slider_->setValue(40);
    const QImage shown = OnScreen();
    EXPECT_GT(slider_->Ticks().copied, copied);
    EXPECT_EQ(shown, AsThePlainSlider());
}

// Whatever the marks depend on changes: the screen shows the slider as the style draws it.
TEST_F(SliderTest, ChangedMarksAreDrawnAgain) {
    const struct {
        const char* change;
        std::function<void(QWidget&, Slider&)> make;
    } cases[] = {
        {"keyboard focus", [](QWidget& window, Slider&) { QTest::keyClick(&window, Qt::Key_Tab); }},
        {"focus gone", [](QWidget& window, Slider&) { window.setFocus(); }},
        {"disabled", [](QWidget&, Slider& slider) { slider.setEnabled(false); }},
        {"enabled", [](QWidget&, Slider& slider) { slider.setEnabled(true); }},
        {"tick interval", [](QWidget&, Slider& slider) { slider.setTickInterval(10); }},
        {"range", [](QWidget&, Slider& slider) { slider.setRange(-255, 255); }},
        {"marks above", [](QWidget&, Slider& slider) { slider.setTickPosition(QSlider::TicksAbove); }},
        {"outline colour",
         [](QWidget&, Slider& slider) {
             QPalette palette = slider.palette();
             palette.setColor(QPalette::Window, QColor(200, 230, 200));
             slider.setPalette(palette);
         }},
        {"size", [](QWidget&, Slider& slider) { slider.resize(200, 31); }},
        {"place", [](QWidget&, Slider& slider) { slider.move(31, 5); }},
    };
    int value = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        slider_->setValue(value += 3);
        c.make(window_, *slider_);
        // Painted in the new look once before the position moves (see AsThePlainSlider).
        QCoreApplication::processEvents();
        slider_->setValue(value += 3);
        EXPECT_EQ(OnScreen(), AsThePlainSlider());
    }
    EXPECT_GT(slider_->Ticks().copied, 0);
}

} // namespace
} // namespace ambrel
