// The channel and brightness sliders and boxes, the preview click, the format buttons and typing into the
// result box, each driven by key and mouse events.
#include "colour/ColorText.h"
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/SystemColors.h"
#include "tests/support/FormFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>

namespace ambrel::test {
namespace {

using WindowInputsTest = FormTest;

// The box is corrected after each key, not once at the end. Typing 300 passes through 3 and 30
// unchanged and becomes 255 at the last digit; 007 goes from 0 to 00, back to 0, then from 07 to
// 7. Clearing the box gives 0, so it does not stay empty.
TEST_F(WindowInputsTest, ChannelBoxRewritesOnEveryKeyRelease) {
    struct Case {
        const char* typed;
        const char* shown;
        int value;
    };
    const Case cases[] = {
        {"300", "255", 255}, {"007", "7", 7}, {"", "0", 0}, {"128", "128", 128}, {"999", "255", 255}};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "channel " << channel << " typed " << c.typed);
            TypeInto(ui().txtClr[channel], QString::fromLatin1(c.typed));
            EXPECT_EQ(ui().txtClr[channel]->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(ui().slClr[channel]->value(), c.value);
            EXPECT_EQ(state().BaseChannels[channel], c.value);
            // The brightness is 0 throughout, so the channel after brightness equals the one
            // typed.
            EXPECT_EQ(state().Channels[channel], c.value);
        }
    }
}

// The release that removes the last digit already puts a 0 back, so Empty does not find the box
// empty and ends by its own limit of 64 presses. The further backspaces show that the 0 keeps
// returning.
TEST_F(WindowInputsTest, DeletingEveryDigitGivesZero) {
    TypeInto(ui().txtClr[1], QStringLiteral("300"));
    Empty(ui().txtClr[1]);
    EXPECT_EQ(ui().txtClr[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(ui().slClr[1]->value(), 0);
}

// The caret is kept by its distance from the end of the text, because a rewrite drops zeros at the
// front. In "051" the caret stands after the typed 0, two places from the end; in "51" two places
// from the end is position 0.
TEST_F(WindowInputsTest, CaretKeepsItsPlaceFromTheEndAfterARewrite) {
    QLineEdit* box = ui().txtClr[0];
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_5); // "05" becomes "5"
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    EXPECT_EQ(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_1);
    EXPECT_EQ(box->text(), QStringLiteral("51"));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_0); // "051" becomes "51", the caret stays before "51"
    EXPECT_EQ(box->text(), QStringLiteral("51"));
    EXPECT_EQ(box->cursorPosition(), 0);
    // An unchanged text is not rewritten: a selection made with the keyboard survives.
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("51"));
}

TEST_F(WindowInputsTest, ChannelBoxOnlyTakesDigits) {
    TypeInto(ui().txtClr[2], QStringLiteral("1a-2"));
    EXPECT_EQ(ui().txtClr[2]->text(), QStringLiteral("12"));
    EXPECT_EQ(ui().slClr[2]->value(), 12);
    EXPECT_EQ(ui().txtClr[2]->maxLength(), 3);
}

// Leaving the box tidies its text but does not load it: 900 becomes 255 and the other two become
// 0, while the slider and the colour stay at 40. The release of Tab goes to the control that took
// the focus, so the box gets no key release that would read the text as a new channel value.
TEST_F(WindowInputsTest, ChannelBoxLosingFocusRewritesWithoutTouchingTheColour) {
    TypeInto(ui().txtClr[0], QStringLiteral("40"));
    // Text pasted with the mouse is not read until the focus leaves.
    for (const char* pasted : {"", "x", "900"}) {
        SCOPED_TRACE(pasted);
        ui().txtClr[0]->setFocus(Qt::MouseFocusReason);
        ui().txtClr[0]->setText(QString::fromLatin1(pasted));
        LeaveWithTab(ui().txtClr[0]);
        EXPECT_EQ(ui().txtClr[0]->text(),
                  std::string(pasted) == "900" ? QStringLiteral("255") : QStringLiteral("0"));
        EXPECT_EQ(ui().slClr[0]->value(), 40);
        EXPECT_EQ(state().BaseChannels[0], 40);
        EXPECT_EQ(state().CurrentColor, Rgb(40, 0, 0));
    }
}

// Page Up moves the slider by 5 and Right by 1, so 25 and 3 presses reach 128. With brightness 200
// the green becomes 328, capped at 255, while red and blue rise from 0 to 200. The slider and its
// box keep the value before brightness; the swatch and the result show the one after it.
TEST_F(WindowInputsTest, ChannelSliderWithBrightness) {
    TypeInto(ui().txtX, QStringLiteral("200"));
    QSlider* green = ui().slClr[1];
    PressKeys(green, Qt::Key_PageUp, 25);
    PressKeys(green, Qt::Key_Right, 3);
    EXPECT_EQ(green->value(), 128);
    EXPECT_EQ(ui().txtClr[1]->text(), QStringLiteral("128"));
    // Green is the second byte of a ColorRef, so full green alone is 255 * 256.
    EXPECT_EQ(ui().Clr[1]->BackColor(), 255u * 256);
    EXPECT_EQ(state().Channels[1], 255);
    EXPECT_EQ(state().BaseChannels[1], 128);
    EXPECT_EQ(ui().txtMain->text(), QString::number(Rgb(200, 255, 200)));
    PressKeys(green, Qt::Key_End, 1);
    EXPECT_EQ(ui().txtClr[1]->text(), QStringLiteral("255"));
}

// With red at 0 the thumb stands at the left end, where a press at x 8 takes hold of it. The
// assertion makes sure of that before the move, since a press beside the thumb would not start a
// drag.
TEST_F(WindowInputsTest, ChannelSliderDraggedWithTheMouse) {
    QSlider* red = ui().slClr[0];
    QTest::mousePress(red, Qt::LeftButton, {}, QPoint(8, red->height() / 2));
    ASSERT_TRUE(red->isSliderDown());
    QTest::mouseMove(red, QPoint(red->width() - 4, red->height() / 2));
    QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(red->width() - 4, red->height() / 2));
    EXPECT_EQ(red->value(), 255);
    EXPECT_EQ(ui().txtClr[0]->text(), QStringLiteral("255"));
    EXPECT_EQ(state().CurrentColor, Rgb(255, 0, 0));
}

TEST_F(WindowInputsTest, MoveWithNoButtonEndsAThumbDrag) {
    QSlider* blue = ui().slClr[2];
    QTest::mousePress(blue, Qt::LeftButton, {}, QPoint(8, blue->height() / 2));
    ASSERT_TRUE(blue->isSliderDown());
    // The release went elsewhere; the next move reports no button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 10), blue->mapToGlobal(QPointF(40, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(blue, &move);
    EXPECT_FALSE(blue->isSliderDown());
    QTest::mouseRelease(blue, Qt::LeftButton, {}, QPoint(8, blue->height() / 2));
}

// The steps build on each other: +25, then ten pages down to -25, then five up to 0, which is
// shown with a plus sign. Red is typed as 100, so the channel after brightness goes through 125,
// 75 and 100 and then stops at the limits 255 and 0.
TEST_F(WindowInputsTest, BrightnessSliderShowsSignedValue) {
    struct Step {
        Qt::Key key;
        int times;
        const char* shown;
    };
    const Step steps[] = {{Qt::Key_PageUp, 5, "+25"},
                          {Qt::Key_PageDown, 10, "-25"},
                          {Qt::Key_PageUp, 5, "+0"},
                          {Qt::Key_End, 1, "+255"},
                          {Qt::Key_Home, 1, "-255"}};
    TypeInto(ui().txtClr[0], QStringLiteral("100"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        PressKeys(ui().slX, step.key, step.times);
        EXPECT_EQ(ui().txtX->text(), QString::fromLatin1(step.shown));
        EXPECT_EQ(state().Brightness, ui().slX->value());
        // ClampValue takes the upper limit before the lower one.
        EXPECT_EQ(state().Channels[0], ClampValue(100 + ui().slX->value(), 255, 0));
    }
}

// Typing is cut off at four characters, so 12345 counts as 1234 and -1000 as -100. The number then
// goes into 16 bits: 9e99 ends at 32767 and -9e9 at -32768. The slider stops at 255 either way,
// yet the brightness keeps the larger number. Text without a number counts as 0.
TEST_F(WindowInputsTest, BrightnessBoxTakesTypedValue) {
    struct Case {
        const char* typed;
        int brightness;
        int slider;
        const char* afterLeaving;
    };
    const Case cases[] = {
        {"-30", -30, -30, "-30"},
        {"30", 30, 30, "+30"},
        {"abc", 0, 0, "+0"},
        {"-", 0, 0, "+0"},
        {"300", 300, 255, "+300"},
        {"-999", -999, -255, "-999"},
        {"9999", 9999, 255, "+9999"},
        {"9e99", 32767, 255, "+32767"},
        {"-9e9", -32768, -255, "-32768"},
        {"2.5", 2, 2, "+2"},
        {"+7", 7, 7, "+7"},
        {"12345", 1234, 255, "+1234"},
        {"-1000", -100, -100, "-100"},
    };
    TypeInto(ui().txtClr[1], QStringLiteral("100"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(ui().txtX, QString::fromLatin1(c.typed));
        // While the focus is in the box the text stays as typed, even "abc".
        EXPECT_EQ(ui().txtX->text(), QString::fromLatin1(c.typed).left(4));
        EXPECT_EQ(state().Brightness, c.brightness);
        EXPECT_EQ(ui().slX->value(), c.slider);
        // Green starts at 100 and red at 0, so a brightness of -30 gives 70 and 0, and 300 gives
        // 255 for both.
        EXPECT_EQ(state().Channels[1], ClampValue(100 + c.brightness, 255, 0));
        EXPECT_EQ(state().Channels[0], ClampValue(c.brightness, 255, 0));
        // Leaving rewrites the text with its sign, and the four-character limit does not apply to
        // that: 9999 becomes +9999. The brightness must come through unchanged.
        LeaveWithTab(ui().txtX);
        EXPECT_EQ(ui().txtX->text(), QString::fromLatin1(c.afterLeaving));
        EXPECT_EQ(state().Brightness, c.brightness);
    }
}

// With channels of 100 and brightness 50 the preview stands for 150 in each channel. A left press
// in its right half makes the nearest screen colour the new base and sets the brightness to 0. The
// points at x 53 and x 54 lie on either side of the dividing line.
TEST_F(WindowInputsTest, PreviewRightHalfLoadsNearestScreenColour) {
    for (std::size_t i = 0; i < 3; ++i) {
        TypeInto(ui().txtClr[i], QStringLiteral("100"));
    }
    TypeInto(ui().txtX, QStringLiteral("50"));
    PictureBox* preview = ui().picColor;
    // Left half, any other button, and the right half with the right button do nothing.
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(53, 20));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(53, 20));
    QTest::mousePress(preview, Qt::RightButton, {}, QPoint(80, 20));
    QTest::mouseRelease(preview, Qt::RightButton, {}, QPoint(80, 20));
    EXPECT_EQ(state().Brightness, 50);
    // The click took the focus, so the box shows the brightness in its signed form; nothing else changed.
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+50"));
    EXPECT_EQ(ui().slClr[0]->value(), 100);

    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(54, 20));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(54, 20));
    // Which colour is nearest depends on the display, so the expected value is computed here
    // instead of written down as 150.
    const ColorRef nearest = NearestDisplayColor(Rgb(150, 150, 150));
    std::uint8_t r = 0, g = 0, b = 0;
    SplitColor(nearest, r, g, b);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_EQ(ui().slX->value(), 0);
    EXPECT_EQ(ui().slClr[0]->value(), r);
    EXPECT_EQ(ui().txtClr[2]->text(), QString::number(b));
    EXPECT_EQ(state().CurrentColor, nearest);
    // The chosen end of the gradient, the left one after the start, follows the loaded colour.
    EXPECT_EQ(state().GradientEnds[0], nearest);
}

// The same colour is written in turn as decimal, hexadecimal, octal, RGB and binary. Red is the
// low byte, so the number is 18 + 52 * 256 + 86 * 65536 = 5649426. Byte order 0 writes red first,
// order 1 blue first. The rows for the other formats after the first hexadecimal ones expect order
// 1 because that choice is kept while it has no effect.
TEST_F(WindowInputsTest, EveryFormatInTheResultBox) {
    struct Case {
        std::size_t button;
        std::size_t order;
        const char* text;
    };
    const Case cases[] = {{0, 0, "5649426"},  {1, 0, "123456"},        {1, 1, "563412"},
                          {2, 1, "25432022"}, {3, 1, "RGB(18,52,86)"}, {4, 1, "010101100011010000010010"},
                          {1, 1, "563412"},   {1, 0, "123456"}};
    TypeColour(Rgb(18, 52, 86));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(ui().optDecHex[c.button]);
        if (c.button == 1) {
            Choose(ui().optHex[c.order]);
        }
        EXPECT_EQ(state().FormatMode, c.button);
        EXPECT_EQ(state().ByteOrder, c.order);
        EXPECT_EQ(ui().txtMain->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(18,52,86)="));
    }
}

// Leaving the hexadecimal format disables the byte order but does not reset it. Order 1 survives
// the four other formats and a click on the disabled button, and is still checked on the way back.
TEST_F(WindowInputsTest, ByteOrderButtonsFollowTheHexFormat) {
    EXPECT_FALSE(ui().optHex[0]->isEnabled());
    EXPECT_FALSE(ui().optHex[1]->isEnabled());
    Choose(ui().optDecHex[1]);
    EXPECT_TRUE(ui().optHex[0]->isEnabled());
    EXPECT_TRUE(ui().optHex[1]->isEnabled());
    Choose(ui().optHex[1]);
    for (std::size_t other : {0u, 2u, 3u, 4u}) {
        SCOPED_TRACE(other);
        Choose(ui().optDecHex[other]);
        EXPECT_FALSE(ui().optHex[0]->isEnabled());
        EXPECT_FALSE(ui().optHex[1]->isEnabled());
        EXPECT_EQ(state().ByteOrder, 1);
    }
    // A click on a disabled button does nothing.
    Choose(ui().optHex[0]);
    EXPECT_EQ(state().ByteOrder, 1);
    Choose(ui().optDecHex[1]);
    EXPECT_TRUE(ui().optHex[1]->isChecked());
    EXPECT_EQ(ui().txtMain->text(), QStringLiteral("000000"));
}

TEST_F(WindowInputsTest, TypingInEveryFormat) {
    struct Case {
        std::size_t format;
        std::size_t order;
        const char* typed;
    };
    // Each text means red 255, green 128, blue 0, that is 255 + 128 * 256 = 33023. Spaces and
    // small letters are accepted, and the &H prefix brings a hexadecimal number into the decimal
    // format.
    const Case cases[] = {{0, 0, "33023"},     {1, 0, "FF8000"},           {1, 1, "0080FF"},
                          {1, 0, "ff 80 00"},  {2, 0, "100377"},           {3, 0, "rgb( 255 , 128 , 0 )"},
                          {3, 0, "255,128,0"}, {4, 0, "1000000011111111"}, {0, 0, "&H80FF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Choose(ui().optDecHex[c.format]);
        if (c.format == 1) {
            Choose(ui().optHex[c.order]);
        }
        // Another text goes in first, so the case has to load its colour instead of finding the
        // one left by the case before.
        TypeInto(ui().txtMain, QStringLiteral("99"));
        TypeInto(ui().txtMain, QString::fromLatin1(c.typed));
        // A text that can be read is not put into the standard form while it is being typed; "ff
        // 80 00" keeps its spaces.
        EXPECT_EQ(ui().txtMain->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(state().CurrentColor, 33023u);
        EXPECT_EQ(ui().slClr[0]->value(), 255);
        EXPECT_EQ(ui().slClr[1]->value(), 128);
        EXPECT_EQ(ui().slClr[2]->value(), 0);
        EXPECT_EQ(ui().txtClr[1]->text(), QStringLiteral("128"));
        EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(255,128,0)="));
        EXPECT_EQ(state().GradientEnds[0], 33023u);
    }
}

// Pastes the text over everything in the box with Ctrl+V, as a user would.
void PasteInto(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(WindowInputsTest, ResultBoxCountsCharactersNotBytes) {
    struct Case {
        std::size_t format;
        std::size_t order;
        const char16_t* pasted;
        ColorRef colour;
    };
    // A letter that is no digit counts 0 at its own place; one outside the single-byte code page (a Chinese
    // character, an emoji of two UTF-16 units) is one such letter as well.
    const Case cases[] = {
        {4, 0, u"1Ж1", 5},
        {4, 0, u"1\u4E2D1", 5},
        {4, 0, u"1\U0001F600\U0001F6001", 9},
        {1, 0, u"FЖ80", Rgb(15, 8, 0)},
        {1, 0, u"ЖЖ80FF", Rgb(128, 255, 0)},
    };
    for (const Case& c : cases) {
        const QString pasted = QString::fromUtf16(c.pasted);
        SCOPED_TRACE(pasted.toStdString());
        Choose(ui().optDecHex[c.format]);
        if (c.format == 1) {
            Choose(ui().optHex[c.order]);
        }
        PasteInto(ui().txtMain, pasted);
        ASSERT_EQ(ui().txtMain->text(), pasted);
        EXPECT_EQ(state().CurrentColor, c.colour);
    }
}

TEST_F(WindowInputsTest, ResultBoxHasNoLengthLimit) {
    // 40 000 binary digits of the number 1, then a Hex text whose colour stands after its 40 000 spaces.
    Choose(ui().optDecHex[4]);
    // The only 1 is the last character, so a text cut short anywhere would give colour 0. The
    // length lies above 32767, the limit a QLineEdit has by default.
    const QString ones = QString(39'999, QLatin1Char('0')) + QLatin1Char('1');
    PasteInto(ui().txtMain, ones);
    EXPECT_EQ(ui().txtMain->text().size(), ones.size());
    EXPECT_EQ(state().CurrentColor, 1u);
    QTest::mouseClick(ui().cbCopy, Qt::LeftButton, {}, ui().cbCopy->rect().center());
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.size(), ones.size());
    // Compared inside EXPECT_TRUE, so a failure does not print 40 000 characters twice.
    EXPECT_TRUE(copied == ones);

    Choose(ui().optDecHex[1]);
    Choose(ui().optHex[0]);
    const QString spaced = QString(40'000, QLatin1Char(' ')) + QStringLiteral("FF8000");
    PasteInto(ui().txtMain, spaced);
    EXPECT_EQ(ui().txtMain->text().size(), spaced.size());
    EXPECT_EQ(state().CurrentColor, 33023u);
}

TEST_F(WindowInputsTest, EmptyResultBoxLoadsBlackInEveryFormat) {
    for (std::size_t format = 0; format < 5; ++format) {
        SCOPED_TRACE(format);
        Choose(ui().optDecHex[format]);
        // Starting from white makes sure that the black comes from emptying the box. Unlike a
        // channel box, the result box stays empty and gets no 0 written into it.
        ASSERT_TRUE(form().SetColor(0xFFFFFF, true, true));
        Empty(ui().txtMain);
        EXPECT_EQ(state().CurrentColor, 0u);
        EXPECT_EQ(ui().txtMain->text(), QString());
        EXPECT_EQ(ui().txtClr[0]->text(), QStringLiteral("0"));
    }
}

// An arrow key changes no text, yet the colour in the box is loaded again. The text already
// includes the brightness, so 100 with +50 becomes a base of 150 with brightness 0, and the
// resulting colour stays the same.
TEST_F(WindowInputsTest, ArrowKeyInResultBoxFoldsBrightnessIn) {
    for (std::size_t i = 0; i < 3; ++i) {
        TypeInto(ui().txtClr[i], QStringLiteral("100"));
    }
    TypeInto(ui().txtX, QStringLiteral("50"));
    ASSERT_EQ(ui().txtMain->text(), QString::number(Rgb(150, 150, 150)));
    ui().txtMain->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ui().txtMain, Qt::Key_Left);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_EQ(ui().slX->value(), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ui().slClr[i]->value(), 150);
        EXPECT_EQ(ui().txtClr[i]->text(), QStringLiteral("150"));
    }
    EXPECT_EQ(state().CurrentColor, Rgb(150, 150, 150));
}

TEST_F(WindowInputsTest, UntranslatableTypedColourIsIgnored) {
    Choose(ui().optDecHex[0]);
    TypeInto(ui().txtMain, QStringLiteral("1"));
    ASSERT_EQ(state().CurrentColor, 1u);
    QTest::keyClick(ui().txtMain, Qt::Key_Home);
    // The minus sign goes in front of the 1. The text -1 gives no colour, so it stays in the box
    // as typed while the colour, the channel box and the label keep the last value that could be
    // read.
    QTest::keyClick(ui().txtMain, Qt::Key_Minus);
    EXPECT_EQ(ui().txtMain->text(), QStringLiteral("-1"));
    EXPECT_EQ(state().CurrentColor, 1u);
    EXPECT_EQ(ui().txtClr[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(1,0,0)="));
}

} // namespace
} // namespace ambrel::test
