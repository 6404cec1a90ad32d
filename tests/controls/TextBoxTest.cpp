// A text box copies its remembered frame instead of drawing it again; what the screen shows must be what the
// style would have drawn, whatever changed in between.
#include "controls/TextBox.h"

#include "tests/support/Pixels.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A focused box shows its caret steadily, so both pictures have it.
        QApplication::setCursorFlashTime(0);
        window_.resize(200, 60);
        window_.setAutoFillBackground(true);
        box_->setGeometry(10, 12, 150, 22);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }

    QImage OnScreen() { return test::OnScreen(window_); }

    // The box as a plain line edit in its place, in the same state, shows it: the style draws that frame.
    QImage AsThePlainLineEdit() {
        QLineEdit plain(box_->text(), &window_);
        plain.setGeometry(box_->geometry());
        plain.setPalette(box_->palette());
        plain.setEnabled(box_->isEnabled());
        plain.setCursorPosition(box_->cursorPosition());
        const bool focused = box_->hasFocus();
        box_->hide();
        plain.show();
        if (focused) {
            plain.setFocus();
        }
        QImage shown = OnScreen();
        box_->show();
        if (focused) {
            box_->setFocus();
        }
        QCoreApplication::processEvents();
        return shown;
    }

    void Type(const QString& text) {
        box_->setText(text);
        QCoreApplication::processEvents();
    }

    QWidget window_;
    TextBox* box_ = new TextBox(QStringLiteral("0"), &window_);
};

TEST_F(TextBoxTest, AnUnchangedFrameIsCopied) {
    Type(QStringLiteral("1"));
    const int drawn = box_->Panels().drawn;
    Type(QStringLiteral("12"));
    Type(QStringLiteral("123"));
    EXPECT_EQ(box_->Panels().drawn, drawn);
    EXPECT_GE(box_->Panels().copied, 2);
    EXPECT_EQ(OnScreen(), AsThePlainLineEdit());
}

// Whatever the frame depends on changes between two texts: the screen shows the frame as the style draws it.
TEST_F(TextBoxTest, AChangedFrameIsDrawnAgain) {
    const struct {
        const char* change;
        std::function<void(QWidget&, TextBox&)> make;
    } cases[] = {
        {"focus", [](QWidget&, TextBox& box) { box.setFocus(); }},
        {"focus gone", [](QWidget& window, TextBox&) { window.setFocus(); }},
        {"disabled", [](QWidget&, TextBox& box) { box.setEnabled(false); }},
        {"enabled", [](QWidget&, TextBox& box) { box.setEnabled(true); }},
        {"base colour",
         [](QWidget&, TextBox& box) {
             QPalette palette = box.palette();
             palette.setColor(QPalette::Base, QColor(255, 240, 200));
             box.setPalette(palette);
         }},
        {"window colour under the box",
         [](QWidget& window, TextBox&) {
             QPalette palette = window.palette();
             palette.setColor(QPalette::Window, QColor(40, 90, 160));
             window.setPalette(palette);
         }},
        {"size", [](QWidget&, TextBox& box) { box.resize(120, 26); }},
        {"place", [](QWidget&, TextBox& box) { box.move(31, 5); }},
    };
    int text = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Type(QString::number(++text));
        c.make(window_, *box_);
        Type(QString::number(++text));
        EXPECT_EQ(OnScreen(), AsThePlainLineEdit());
    }
    EXPECT_GT(box_->Panels().copied, 0);
}

} // namespace
} // namespace ambrel
