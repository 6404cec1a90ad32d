#pragma once

#include "colour/ColorValue.h"
#include "controls/PictureBox.h"
#include "window/Form1.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace ambrel::test {

// A main window under test, driven through real key and mouse events; its end of the program is counted,
// not carried out. Start() opens it on a settings file.
class FormHarness : public ::testing::Test {
protected:
    // Shows a new window that reads and writes the settings file at the path.
    Form1& Start(const QString& settingsPath) {
        form_ = std::make_unique<Form1>(settingsPath);
        form_->SetProgramEnd([this] { ++ends_; });
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        return *form_;
    }

    [[nodiscard]] Form1& form() const { return *form_; }
    [[nodiscard]] const Form1::Controls& ui() const { return form_->Ui(); }
    [[nodiscard]] const FormState& state() const { return form_->State(); }
    [[nodiscard]] int ends() const { return ends_; }

    // Focuses the box as a click would, selects everything with Ctrl+A and types the text.
    static void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
    }

    // Backspace until the box is empty (each release is handled as it comes).
    static void Empty(QLineEdit* box) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        for (int guard = 0; !box->text().isEmpty() && guard < 64; ++guard) {
            QTest::keyClick(box, Qt::Key_Backspace);
        }
    }

    // Tab moves the keyboard focus on, so the box loses it to another control; the key goes up where the
    // focus went, as it does on a real keyboard.
    static void LeaveWithTab(QLineEdit* box) {
        ASSERT_TRUE(box->hasFocus());
        QTest::keyPress(box, Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // A drag that enters the widget at the point and is dropped there; false when the widget refuses it at
    // the enter or at the drop.
    static bool DragAndDrop(QWidget& target, QMimeData& mime, QPoint at) {
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        return drop.isAccepted();
    }

    // A click where a radio button's indicator is.
    static void Choose(QRadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static void PressKeys(QSlider* slider, Qt::Key key, int times) {
        slider->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(slider, key);
        }
    }

    // What a changed colour or brightness would show: channels, brightness, both texts and the bar.
    struct ShownState {
        std::array<std::uint8_t, 3> base;
        std::int16_t brightness;
        ColorRef current;
        std::array<ColorRef, 2> ends;
        QString text;
        QString brightnessText;
        QImage bar;
        bool operator==(const ShownState&) const = default;
    };
    [[nodiscard]] ShownState Shown() const {
        return {state().BaseChannels, state().Brightness, state().CurrentColor,         state().GradientEnds,
                ui().txtMain->text(), ui().txtX->text(),  ui().picGrad->Image().Image()};
    }

    // Sets the colour as typed decimal text into the result box.
    void TypeColour(ColorRef colour) {
        Choose(ui().optDecHex[0]);
        TypeInto(ui().txtMain, QString::number(colour));
    }

private:
    std::unique_ptr<Form1> form_;
    int ends_ = 0;
};

// A shown, active main window after its default start. Its settings file lies in a folder of its own and is
// not there at the start.
class FormTest : public FormHarness {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder_.isValid());
        Start(settingsFolder_.filePath(QStringLiteral("Ostrel.ini")));
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

private:
    QTemporaryDir settingsFolder_;
};

inline ColorRef Rgb(int red, int green, int blue) {
    return ComposeColor(red, green, blue);
}

} // namespace ambrel::test
