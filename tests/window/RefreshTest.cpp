// The refresh cycle: every display of the colour after channel, brightness and colour changes; the gradient
// bar and its ends; the no-change failure of an untranslatable colour.
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "platform/drawing/SystemColors.h"
#include "support/ExpectedVersion.h"
#include "tests/support/FormFixture.h"
#include "tests/support/Pixels.h"

#include <QLabel>

namespace ambrel::test {
namespace {

// Drives the window by typing into its boxes or by calling SetColor and PaintGradientEnd, then
// checks the result in the texts, the state, the boxes' kept images and sometimes a grab of the
// widget. Two sets of channels run through the tests: the base channels as typed, and the
// effective ones, which are base plus brightness held to 0..255 and are what gets painted. A
// ColorRef keeps red in its low byte while a QImage pixel reads as RRGGBB, so grabs are compared
// with literals in the opposite byte order. The gradient tests build on the same fixture and set
// both ends before reading columns of the bar.
class WindowRefreshTest : public FormTest {
protected:
    // Types the base channels, red first. The tests here that need a brightness type it
    // afterwards.
    void TypeChannels(int red, int green, int blue) {
        const int values[] = {red, green, blue};
        for (std::size_t i = 0; i < 3; ++i) {
            TypeInto(ui().txtClr[i], QString::number(values[i]));
        }
    }
};

TEST_F(WindowRefreshTest, DefaultStartShowsBlackEverywhere) {
    EXPECT_EQ(form().windowTitle(), QString::fromUtf8(kExpectedCaption));
    EXPECT_EQ(state().CurrentColor, 0u);
    EXPECT_EQ(ui().txtMain->text(), QStringLiteral("0"));
    EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(0,0,0)="));
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_TRUE(ui().optDecHex[0]->isChecked());
    EXPECT_EQ(Centre(ui().ClrX->Image()), 0u);
    EXPECT_EQ(ui().picGrad->Image().Pixel(128, 8), 0u);
    EXPECT_EQ(state().GradientEnds[0], 0u);
    EXPECT_EQ(state().GradientEnds[1], 0u);
}

// Red 200 + 100 would be 300 and stops at 255; green and blue have room and become 200 and 150.
TEST_F(WindowRefreshTest, BrightnessAddsToEveryChannelAndSaturates) {
    TypeChannels(200, 100, 50);
    TypeInto(ui().txtX, QStringLiteral("100"));
    EXPECT_EQ(ui().Clr[0]->BackColor(), 255u);
    // Each channel box shows its own channel alone, so green 200 sits in the second byte as 200 *
    // 256.
    EXPECT_EQ(ui().Clr[1]->BackColor(), 200u * 256);
    EXPECT_EQ(ui().Clr[2]->BackColor(), 150u * 65536);
    EXPECT_EQ(Centre(ui().Clr[1]->Image()), 200u * 256);
    EXPECT_EQ(Centre(ui().ClrX->Image()), Rgb(255, 200, 150));
    // Column 27 lies in the left half of the preview, which has the exact colour; the right half
    // may differ on a display with few colours.
    EXPECT_EQ(ui().picColor->Image().Pixel(27, 24), Rgb(255, 200, 150));
    EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(255,200,150)="));
    // The channel boxes keep what was typed. Were the sums written back, the next brightness
    // change would add to 255 instead of 200.
    EXPECT_EQ(ui().txtClr[0]->text(), QStringLiteral("200"));
    EXPECT_EQ(ui().txtClr[1]->text(), QStringLiteral("100"));
    EXPECT_EQ(ui().txtClr[2]->text(), QStringLiteral("50"));
}

TEST_F(WindowRefreshTest, SaturationPerChannel) {
    struct Case {
        const char* brightness;
        std::array<int, 3> effective;
    };
    // Worked from the base (10, 128, 250): +10 gives 20, 138 and 260, held to 255; -20 gives -10,
    // held to 0, then 108 and 230. "0" follows "-255" on purpose in effect: the full base has to
    // come back after every channel was pushed to 0.
    const Case cases[] = {
        {"10", {20, 138, 255}}, {"-20", {0, 108, 230}}, {"255", {255, 255, 255}},
        {"-255", {0, 0, 0}},    {"0", {10, 128, 250}},  {"-128", {0, 0, 122}},
    };
    TypeChannels(10, 128, 250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        TypeInto(ui().txtX, QString::fromLatin1(c.brightness));
        const auto& e = c.effective;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(state().Channels[i], e[i]);
        }
        EXPECT_EQ(Centre(ui().Clr[0]->Image()), Rgb(e[0], 0, 0));
        EXPECT_EQ(Centre(ui().Clr[1]->Image()), Rgb(0, e[1], 0));
        EXPECT_EQ(Centre(ui().Clr[2]->Image()), Rgb(0, 0, e[2]));
        EXPECT_EQ(Centre(ui().ClrX->Image()), Rgb(e[0], e[1], e[2]));
        EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(%1,%2,%3)=").arg(e[0]).arg(e[1]).arg(e[2]));
        // The base blue stays 250 even while its effective value is 255 or 0, so successive
        // offsets do not accumulate.
        EXPECT_EQ(state().BaseChannels[2], 250);
    }
}

TEST_F(WindowRefreshTest, PreviewHalvesAndEdge) {
    TypeColour(Rgb(18, 52, 86));
    const Surface& preview = ui().picColor->Image();
    ASSERT_EQ(preview.Width(), 108);
    ASSERT_EQ(preview.Height(), 49);
    const ColorRef nearest = NearestDisplayColor(Rgb(18, 52, 86));
    // Columns 0 and 107 are the edge. The 106 between them split evenly: 1 to 53 exact, 54 to 106
    // the nearest display colour.
    for (int x = 1; x <= 106; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(preview.Pixel(x, 24), x <= 53 ? Rgb(18, 52, 86) : nearest);
    }
    // One-pixel sunken edge.
    EXPECT_EQ(preview.Pixel(50, 0), Sys(16));
    EXPECT_EQ(preview.Pixel(0, 24), Sys(16));
    EXPECT_EQ(preview.Pixel(50, 48), Sys(20));
    EXPECT_EQ(preview.Pixel(107, 24), Sys(20));
    // The persistent image is what the screen shows.
    const QImage shown = ui().picColor->grab().toImage();
    // The mask drops the alpha byte. 18, 52, 86 are 0x12, 0x34, 0x56, red first here, whereas the
    // ColorRef of the same colour is 0x563412.
    EXPECT_EQ(shown.pixel(27, 24) & 0xFFFFFFu, 0x123456u);
}

// With both flags false, SetColor still updates the RGB label, the colour box and the preview, but
// the main text, the stored ends and the gradient images keep the earlier colour.
TEST_F(WindowRefreshTest, RefreshWithoutFlagsLeavesTextAndGradient) {
    TypeColour(Rgb(40, 80, 120));
    const QString text = ui().txtMain->text();
    const auto ends = state().GradientEnds;
    const QImage bar = ui().picGrad->Image().Image();
    const QImage endImage = ui().picGradClr[0]->Image().Image();
    ASSERT_TRUE(form().SetColor(Rgb(0, 40, 80), false, false));
    EXPECT_EQ(ui().lblRGB->text(), QStringLiteral("RGB(0,40,80)="));
    EXPECT_EQ(Centre(ui().ClrX->Image()), Rgb(0, 40, 80));
    EXPECT_EQ(ui().picColor->Image().Pixel(27, 24), Rgb(0, 40, 80));
    EXPECT_EQ(ui().txtMain->text(), text);
    EXPECT_EQ(state().GradientEnds, ends);
    EXPECT_EQ(ui().picGrad->Image().Image(), bar);
    EXPECT_EQ(ui().picGradClr[0]->Image().Image(), endImage);
}

TEST_F(WindowRefreshTest, SetColorOfSystemColourResetsBrightness) {
    TypeInto(ui().txtX, QStringLiteral("-40"));
    ASSERT_EQ(ui().slX->value(), -40);
    // The high bit marks a system colour and the low byte is its index, here 15. The state must
    // end up holding the translated colour, not this coded value.
    ASSERT_TRUE(form().SetColor(0x8000000F, true, true));
    const ColorRef face = Sys(15);
    std::uint8_t r = 0, g = 0, b = 0;
    SplitColor(face, r, g, b);
    EXPECT_EQ(ui().slClr[0]->value(), r);
    EXPECT_EQ(ui().slClr[1]->value(), g);
    EXPECT_EQ(ui().slClr[2]->value(), b);
    EXPECT_EQ(ui().txtClr[1]->text(), QString::number(g));
    // The brightness has to go back to zero, or the old -40 would darken the colour just loaded.
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_EQ(ui().slX->value(), 0);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(state().CurrentColor, face);
    EXPECT_EQ(state().GradientEnds[0], face);
}

TEST_F(WindowRefreshTest, SlidersMovedFromCodeRaiseNoNotification) {
    int notifications = 0;
    for (QSlider* slider : {ui().slClr[0], ui().slClr[1], ui().slClr[2], ui().slX}) {
        QObject::connect(slider, &QSlider::valueChanged, &form(), [&notifications](int) { ++notifications; });
    }
    TypeInto(ui().txtX, QStringLiteral("30"));
    TypeInto(ui().txtClr[1], QStringLiteral("77"));
    ASSERT_TRUE(form().SetColor(Rgb(1, 2, 3), true, true));
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(ui().slClr[2]->value(), 3);
    // A real key press must still notify, exactly once, and carry the value on from the 3 that
    // SetColor put there to 4.
    PressKeys(ui().slClr[2], Qt::Key_Right, 1);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(ui().txtClr[2]->text(), QStringLiteral("4"));
}

// Everything a failed SetColor must leave alone.
struct Snapshot {
    std::array<std::uint8_t, 3> base{};
    std::array<std::uint8_t, 3> channels{};
    std::array<ColorRef, 2> ends{};
    ColorRef current = 0;
    std::int16_t brightness = 0;
    // The three channel sliders, then the brightness slider at index 3.
    std::array<int, 4> sliders{};
    QStringList texts;
    std::vector<QImage> images;

    static Snapshot Take(const Form1& form) {
        const auto& ui = form.Ui();
        const auto& s = form.State();
        // Positional initialisation, so the order must follow the fields. The base and effective
        // channels have the same type, and swapping them would still compile.
        Snapshot shot{s.BaseChannels, s.Channels, s.GradientEnds, s.CurrentColor, s.Brightness, {}, {}, {}};
        for (std::size_t i = 0; i < 3; ++i) {
            shot.sliders[i] = ui.slClr[i]->value();
            shot.texts << ui.txtClr[i]->text();
            shot.images.push_back(ui.Clr[i]->Image().Image());
        }
        shot.sliders[3] = ui.slX->value();
        shot.texts << ui.txtX->text() << ui.txtMain->text() << ui.lblRGB->text();
        for (const PictureBox* box : {ui.picColor, ui.picGrad, ui.picGradClr[0], ui.picGradClr[1]}) {
            shot.images.push_back(box->Image().Image());
        }
        shot.images.push_back(ui.ClrX->Image().Image());
        return shot;
    }

    // Compares field by field, images by their content, so a field added later is compared too
    // once Take fills it.
    bool operator==(const Snapshot&) const = default;
};

TEST_F(WindowRefreshTest, SetColorOfUntranslatableColourChangesNothing) {
    TypeChannels(10, 20, 30);
    // An offset of -5 makes the effective channels 5, 15, 25 differ from the base, so a failed
    // call that reset the brightness or mixed up the two sets would show.
    TypeInto(ui().txtX, QStringLiteral("-5"));
    const Snapshot before = Snapshot::Take(form());
    // Three ways to be refused: -5 wraps to 0xFFFFFFFB, 0x80000019 asks for system colour 25, and
    // 0x01000000 has a high byte that is neither zero nor the system mark.
    for (const ColorRef bad : {static_cast<ColorRef>(-5), 0x80000019u, 0x01000000u}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(form().SetColor(bad, true, true));
        EXPECT_TRUE(Snapshot::Take(form()) == before);
    }
}

// Gradient ends through the active left end (typed) and PaintGradientEnd for the right one.
class WindowGradientTest : public WindowRefreshTest {
protected:
    // Typing reaches only the active end, so this needs end 0 to be active; the right end is set
    // by its index. A failed ASSERT leaves just this helper, and the calling test runs on.
    void SetEnds(ColorRef left, ColorRef right) {
        ASSERT_TRUE(form().PaintGradientEnd(1, right));
        TypeColour(left);
        ASSERT_EQ(state().GradientEnds[0], left);
        ASSERT_EQ(state().GradientEnds[1], right);
    }

    // Step 0 is at x = 1, past the edge column, and step 255 at x = 256. Rows 1 to 16 are inside
    // the edge.
    [[nodiscard]] ColorRef Column(int step, int row = 8) const {
        return ui().picGrad->Image().Pixel(step + 1, row);
    }
};

TEST_F(WindowGradientTest, BlackToWhiteIsGreyByColumn) {
    SetEnds(0, 0xFFFFFF);
    // From 0 to 255 over steps 0 to 255 the grey grows by exactly one per column, so no rounding
    // is involved.
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        for (int row = 1; row <= 16; ++row) {
            ASSERT_EQ(Column(i, row), Rgb(i, i, i));
        }
    }
    // The sunken edge frames the columns.
    EXPECT_EQ(ui().picGrad->Image().Pixel(0, 8), Sys(16));
    EXPECT_EQ(ui().picGrad->Image().Pixel(100, 0), Sys(16));
    EXPECT_EQ(ui().picGrad->Image().Pixel(100, 17), Sys(20));
    EXPECT_EQ(ui().picGrad->Image().Pixel(257, 8), Sys(20));
}

TEST_F(WindowGradientTest, RedToBlueCrossesOver) {
    SetEnds(Rgb(255, 0, 0), Rgb(0, 0, 255));
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Column(i), Rgb(255 - i, 0, i));
    }
}

TEST_F(WindowGradientTest, RoundedSteps) {
    struct Case {
        int leftRed;
        int rightRed;
        int step;
        int red;
    };
    // Values lie on a straight line from step 0 to step 255, rounded to the nearest. From 10 to
    // 20, step 127 gives 10 + 1270 / 255 = 14.98, so 15 where cutting off would give 14; step 128
    // gives 15.02, also 15. The last case checks a falling channel.
    const Case cases[] = {{0, 100, 128, 50}, {0, 100, 255, 100}, {0, 100, 0, 0},
                          {10, 20, 127, 15}, {10, 20, 128, 15},  {20, 10, 255, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftRed << ".." << c.rightRed << " step " << c.step);
        SetEnds(Rgb(c.leftRed, 0, 0), Rgb(c.rightRed, 0, 0));
        EXPECT_EQ(Column(c.step), Rgb(c.red, 0, 0));
    }
}

// One ring of a sunken edge: top and left lines take the first colour, bottom and right the second.
void ExpectRing(const Surface& image, int inset, ColorRef topLeft, ColorRef bottomRight) {
    // Samples the middle of each side, not the corners. An inset of 0 is the outermost ring; in a
    // box 23 pixels wide, inset 1 puts the right side at x = 21.
    const int midX = image.Width() / 2;
    const int midY = image.Height() / 2;
    EXPECT_EQ(image.Pixel(midX, inset), topLeft);
    EXPECT_EQ(image.Pixel(inset, midY), topLeft);
    EXPECT_EQ(image.Pixel(midX, image.Height() - 1 - inset), bottomRight);
    EXPECT_EQ(image.Pixel(image.Width() - 1 - inset, midY), bottomRight);
}

TEST_F(WindowGradientTest, ActiveEndIsMarked) {
    const ColorRef left = Rgb(40, 50, 60);
    const ColorRef right = Rgb(200, 100, 0);
    SetEnds(left, Rgb(1, 2, 3));
    // SetEnds typed the left colour last, so the right end is painted again here. Its box then
    // carries the mark although ActiveEnd stays 0.
    ASSERT_TRUE(form().PaintGradientEnd(1, right));
    EXPECT_EQ(state().GradientEnds[0], left);
    EXPECT_EQ(state().GradientEnds[1], right);
    EXPECT_EQ(state().ActiveEnd, 0);

    const Surface& marked = ui().picGradClr[1]->Image();
    ASSERT_EQ(marked.Width(), 23);
    ASSERT_EQ(marked.Height(), 18);
    ExpectRing(marked, 0, Sys(16), Sys(20));
    ExpectRing(marked, 1, Sys(21), Sys(22));
    // The dotted focus rectangle 2 pixels inside: every other pixel inverted with the grey background.
    const ColorRef dotted = right ^ 0xEEEEEEu;
    // For the right colour (200, 100, 0) the exclusive-or gives (38, 138, 238), well apart from
    // the original.
    int inverted = 0;
    for (int x = 2; x <= 20; ++x) {
        const ColorRef pixel = marked.Pixel(x, 2);
        EXPECT_TRUE(pixel == right || pixel == dotted) << x;
        inverted += pixel == dotted ? 1 : 0;
        // With only two colours allowed, differing from the left neighbour forces strict
        // alternation, whichever colour the line starts with.
        if (x > 2) {
            EXPECT_NE(pixel, marked.Pixel(x - 1, 2)) << x;
        }
    }
    // Alternation over the 19 pixels from 2 to 20 gives 9 or 10 inverted ones, depending on the
    // first.
    EXPECT_GE(inverted, 9);
    // Row 3 is compared with the corner at row 2, so the dots must also alternate around the
    // corner.
    for (int y = 3; y <= 14; ++y) {
        const ColorRef pixel = marked.Pixel(2, y);
        EXPECT_TRUE(pixel == right || pixel == dotted) << y;
        EXPECT_NE(pixel, marked.Pixel(2, y - 1)) << y;
    }
    for (int y = 3; y <= 14; ++y) {
        for (int x = 3; x <= 19; ++x) {
            ASSERT_EQ(marked.Pixel(x, y), right) << x << "," << y;
        }
    }

    // The other end: its own colour inside a one-pixel sunken edge, nothing dotted.
    const Surface& plain = ui().picGradClr[0]->Image();
    ExpectRing(plain, 0, Sys(16), Sys(20));
    // Row 1 would hold the second ring and row 2 the dotted line if this box were marked.
    for (int x = 1; x <= 21; ++x) {
        EXPECT_EQ(plain.Pixel(x, 2), left) << x;
        EXPECT_EQ(plain.Pixel(x, 1), left) << x;
    }
    const QImage shown = ui().picGradClr[1]->grab().toImage();
    EXPECT_EQ(shown.pixel(11, 9) & 0xFFFFFFu, 0xC86400u);
}

TEST_F(WindowGradientTest, PaintGradientEndRejectsUntranslatableColour) {
    SetEnds(Rgb(1, 1, 1), Rgb(2, 2, 2));
    const QImage before = ui().picGradClr[1]->Image().Image();
    EXPECT_FALSE(form().PaintGradientEnd(1, 0x80000040u));
    // The colour is valid here; it is the index that is refused, since the ends are 0 and 1.
    EXPECT_FALSE(form().PaintGradientEnd(2, Rgb(3, 3, 3)));
    // Neither refused call may store a colour or repaint the box.
    EXPECT_EQ(state().GradientEnds[1], Rgb(2, 2, 2));
    EXPECT_EQ(ui().picGradClr[1]->Image().Image(), before);
}

} // namespace
} // namespace ambrel::test
