/*
 * Drives a CBox in a shown host window through its properties, resizing, mouse presses, property
 * bag and desktop palette, and compares its retained image pixel by pixel with a model of the
 * border. The model starts from the fill colour and lets OnRing overwrite it on the border only.
 * Signal spies are made after the preparing writes, so their counts cover just the step under
 * test. System colours are read live through Sys, so the expectations hold under whatever palette
 * is in force.
 */
#include "controls/CBox.h"

#include "EdgeModel.h"
#include "platform/drawing/PropertyBag.h"
#include "tests/support/Palettes.h"
#include "tests/support/Pixels.h"

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace ambrel {
namespace {

using test::OnRing;
using test::PixelsAre;
using test::Sys;

// The sides differ, so a swap of width and height shows up in the pixel comparison.
constexpr int kW = 20;
constexpr int kH = 12;

class CBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_.resize(200, 100);
        // The host owns the box, as it does the others that tests create with it as parent; box_
        // only points to it. A child made before the host is shown appears with it, while later
        // ones need their own show().
        box_ = new CBox(&host_);
        box_->InitProperties();
        box_->setGeometry(10, 10, kW, kH);
        host_.show();
    }

    QWidget host_;
    CBox* box_ = nullptr;
};

// The fill inside a single 1-pixel sunken border.
auto SunkenBox(ColorRef fill) {
    // The fill is captured by value because the lambda outlives this call.
    return [fill](int x, int y) {
        ColorRef c = fill;
        // The answer can be ignored: off the ring c keeps the fill. So (0, 0) is Sys(16), (19, 0)
        // is Sys(20) and (1, 1) is the fill.
        OnRing(x, y, kW, kH, 0, Sys(16), Sys(20), c);
        return c;
    };
}

TEST_F(CBoxTest, NewBoxIsButtonFaceInASunkenBorder) {
    // The high bit marks a system colour and the low byte is its number, 15. The property gives
    // back this code while the pixels show the colour behind it.
    EXPECT_EQ(box_->BackColor(), 0x8000000Fu);
    EXPECT_EQ(box_->Frame(), 2);
    EXPECT_TRUE(PixelsAre(box_->Image(), kW, kH, SunkenBox(Sys(15))));
    // The two colours of the border really differ, so the corners above say something.
    EXPECT_NE(Sys(16), Sys(20));
    // If the fill equalled the top left colour, half of a missing border would go unnoticed.
    EXPECT_NE(Sys(15), Sys(16));
}

TEST_F(CBoxTest, ScreenShowsTheRetainedImage) {
    box_->BackColor(0x00345678);
    const QImage shown = box_->grab().toImage();
    EXPECT_TRUE(PixelsAre(box_->Image(), kW, kH, [&](int x, int y) { return FromQRgb(shown.pixel(x, y)); }));
    // A fixed value as well, so that two pictures wrong in the same way do not pass.
    EXPECT_EQ(FromQRgb(shown.pixel(kW / 2, kH / 2)), 0x00345678u);
}

TEST_F(CBoxTest, FrameChoosesTheEdge) {
    const ColorRef fill = 0x00203040;
    box_->BackColor(fill);
    // The box starts with frame 2, so in this order every write is a real change.
    const struct {
        std::uint8_t frame;
        int rings;
    } cases[] = {{0, 0}, {2, 1}, {10, 2}};
    for (const auto& c : cases) {
        // Converted to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int{c.frame});
        QSignalSpy changed(box_, &CBox::PropertyChanged);
        box_->Frame(c.frame);
        EXPECT_EQ(box_->Frame(), c.frame);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toString(), QStringLiteral("Frame"));
        EXPECT_TRUE(PixelsAre(box_->Image(), kW, kH, [&](int x, int y) {
            ColorRef colour = fill;
            if (c.rings >= 1 && OnRing(x, y, kW, kH, 0, Sys(16), Sys(20), colour)) {
                return colour;
            }
            // The second ring runs from (1, 1) to (18, 10) and shares no pixel with the outer one.
            // Off it, colour is still the fill.
            if (c.rings >= 2) {
                OnRing(x, y, kW, kH, 1, Sys(21), Sys(22), colour);
            }
            return colour;
        }));
    }
}

TEST_F(CBoxTest, SystemBackColorReadsBackAsItsCode) {
    QSignalSpy changed(box_, &CBox::PropertyChanged);
    box_->BackColor(0x80000005);
    EXPECT_EQ(box_->BackColor(), 0x80000005u);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("BackColor"));
    EXPECT_TRUE(PixelsAre(box_->Image(), kW, kH, SunkenBox(Sys(5))));
}

TEST_F(CBoxTest, UntranslatableBackColorIsRefused) {
    box_->BackColor(0x000000FF);
    QSignalSpy changed(box_, &CBox::PropertyChanged);
    // A system code numbered 0x19, a top byte of 01, and all bits set: each is dropped without a
    // report, and the box keeps its colour and picture.
    for (const ColorRef bad : {0x80000019u, 0x01000005u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(bad);
        box_->BackColor(bad);
        EXPECT_EQ(box_->BackColor(), 0x000000FFu);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(PixelsAre(box_->Image(), kW, kH, SunkenBox(0x000000FF)));
}

// Writing the colour it already has reports the change again but draws and paints nothing.
TEST_F(CBoxTest, SameBackColorIsReportedWithoutARedraw) {
    // A window that is not exposed yet gets no paint events, and the counts below would then prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    box_->BackColor(0x00102030);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            // False passes the event on, so the box still paints while it is being counted.
            return false;
        }
    } counter;
    box_->installEventFilter(&counter);
    QSignalSpy changed(box_, &CBox::PropertyChanged);
    box_->BackColor(0x00102030);
    EXPECT_EQ(counter.paints, 0);
    box_->BackColor(0x00302010);
    // No events are processed between the write and this count, so the paint has to happen inside
    // BackColor itself.
    EXPECT_EQ(counter.paints, 1);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("BackColor"));
    EXPECT_TRUE(PixelsAre(box_->Image(), kW, kH, SunkenBox(0x00302010)));
}

TEST_F(CBoxTest, ResizeRedraws) {
    box_->BackColor(0x00102030);
    // The ring has to move with the size: its right column is now x = 6 and its bottom row y = 4.
    box_->resize(7, 5);
    EXPECT_TRUE(PixelsAre(box_->Image(), 7, 5, [](int x, int y) {
        ColorRef c = 0x00102030;
        OnRing(x, y, 7, 5, 0, Sys(16), Sys(20), c);
        return c;
    }));
}

TEST_F(CBoxTest, EveryPressRaisesMouseDownWithTheBox) {
    CBox* other = new CBox(&host_);
    other->setGeometry(40, 10, kW, kH);
    other->show();
    std::vector<CBox*> pressed;
    for (CBox* b : {box_, other}) {
        QObject::connect(b, &CBox::MouseDown, &host_, [&pressed](CBox* obj) { pressed.push_back(obj); });
    }

    // Different buttons, modifiers and places, including the first and the last pixel of a box,
    // since none of them may decide whether the press is raised.
    const struct {
        CBox* target;
        Qt::MouseButton button;
        Qt::KeyboardModifiers shift;
        QPoint at;
    } presses[] = {
        {box_, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)},
        {box_, Qt::RightButton, Qt::ShiftModifier, QPoint(kW - 1, kH - 1)},
        {other, Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, QPoint(kW / 2, kH / 2)},
        {other, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0)},
    };
    std::vector<CBox*> expected;
    for (const auto& p : presses) {
        SCOPED_TRACE(static_cast<int>(p.button));
        // Counted around each press, so a missing report and a double one cannot cancel out over
        // the whole run.
        const std::size_t before = pressed.size();
        QTest::mousePress(p.target, p.button, p.shift, p.at);
        ASSERT_EQ(pressed.size(), before + 1);
        EXPECT_EQ(pressed.back(), p.target);
        // The button is still held here: neither the drag nor the release may count as another
        // press.
        QTest::mouseMove(p.target, p.at + QPoint(1, 0));
        QTest::mouseRelease(p.target, p.button, p.shift, p.at + QPoint(1, 0));
        EXPECT_EQ(pressed.size(), before + 1);
    }
    // A move with no button held raises nothing either.
    QTest::mouseMove(box_, QPoint(3, 3));
    EXPECT_EQ(pressed.size(), 4u);
}

TEST_F(CBoxTest, SavingDefaultsStoresNothing) {
    PropertyBag bag;
    box_->WriteProperties(bag);
    // Values equal to the defaults are left out, so an untouched box adds no keys.
    EXPECT_EQ(bag.Count(), 0u);
}

TEST_F(CBoxTest, SavedPropertiesLoadIntoANewBoxWithoutReports) {
    box_->BackColor(0x80000005);
    box_->Frame(10);
    PropertyBag bag;
    box_->WriteProperties(bag);
    EXPECT_TRUE(bag.Contains(QStringLiteral("BackColor")));
    EXPECT_TRUE(bag.Contains(QStringLiteral("Frame")));

    CBox* loaded = new CBox(&host_);
    loaded->setGeometry(60, 10, kW, kH);
    QSignalSpy changed(loaded, &CBox::PropertyChanged);
    // InitProperties is not called on this box: loading alone has to set both properties, and
    // without a report.
    loaded->ReadProperties(bag);
    loaded->show();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(loaded->BackColor(), 0x80000005u);
    EXPECT_EQ(loaded->Frame(), 10);
    EXPECT_EQ(loaded->Image().Pixel(kW / 2, kH / 2), Sys(5));
    // With frame 10 this pixel is the top left of the inner ring; with a single border it would be
    // the fill.
    EXPECT_EQ(loaded->Image().Pixel(1, 1), Sys(21));
}

TEST_F(CBoxTest, LoadingReadsKeysWithoutRegardToCaseAndFallsBackToDefaults) {
    const struct {
        const char* colourKey;
        QVariant colour;
        const char* frameKey;
        QVariant frame;
        ColorRef backColor;
        int frameValue;
    } cases[] = {
        {"backcolor", QVariant(0x00654321), "FRAME", QVariant(0), 0x00654321, 0},
        {"BackColor", QVariant(static_cast<qint32>(0x80000005u)), "frame", QVariant(10), 0x80000005, 10},
        {"BACKCOLOR", QVariant(static_cast<qlonglong>(0x80000005u)), "Frame", QVariant(300), 0x80000005, 2},
        {"Other", QVariant(1), "Frame", QVariant(QStringLiteral("x")), 0x8000000F, 2},
        {"BackColor", QVariant(static_cast<qint32>(0x80000063u)), "Frame", QVariant(-1), 0x8000000F, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colourKey);
        PropertyBag bag;
        bag.Set(QString::fromLatin1(c.colourKey), c.colour);
        bag.Set(QString::fromLatin1(c.frameKey), c.frame);
        CBox loaded;
        loaded.resize(kW, kH);
        loaded.ReadProperties(bag);
        EXPECT_EQ(loaded.BackColor(), c.backColor);
        EXPECT_EQ(loaded.Frame(), c.frameValue);
        // Loading draws at once, at the current size.
        EXPECT_EQ(loaded.Image().Width(), kW);
    }
}

TEST_F(CBoxTest, InitPropertiesDoesNotDraw) {
    CBox fresh;
    fresh.resize(kW, kH);
    QSignalSpy changed(&fresh, &CBox::PropertyChanged);
    fresh.InitProperties();
    // The size is already set, so it is not an empty box that keeps the image null: drawing waits
    // for a later step.
    EXPECT_TRUE(fresh.Image().IsNull());
    EXPECT_EQ(fresh.Frame(), 2);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CBoxTest, SystemColourSwatchFollowsTheDesktopPalette) {
    // A box with a plain colour as the control: the palette change must leave its fill alone.
    CBox* plain = new CBox(&host_);
    plain->setGeometry(90, 10, kW, kH);
    plain->BackColor(0x00112233);
    plain->show();

    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Button, QColor(0x12, 0x80, 0x34));
    ColorRef face = 0;
    ColorRef inside = 0;
    ColorRef plainInside = 0;
    QImage shown;
    {
        // Everything is collected while the changed palette is in force and checked after it has
        // been put back, so a failing check cannot leave the palette changed for later tests.
        const test::ScopedPalette green(changed);
        // The boxes learn of the palette through events, so these must run before the pixels are
        // read.
        QApplication::processEvents();
        face = Sys(15);
        inside = box_->Image().Pixel(kW / 2, kH / 2);
        plainInside = plain->Image().Pixel(kW / 2, kH / 2);
        shown = box_->grab().toImage();
    }
    QApplication::processEvents();

    // Red 0x12, green 0x80 and blue 0x34 with red in the lowest byte.
    EXPECT_EQ(face, 0x00348012u);
    EXPECT_EQ(inside, 0x00348012u);
    EXPECT_EQ(FromQRgb(shown.pixel(kW / 2, kH / 2)), 0x00348012u);
    EXPECT_EQ(plainInside, 0x00112233u);
    // And back with the original palette.
    EXPECT_EQ(box_->Image().Pixel(kW / 2, kH / 2), Sys(15));
}

} // namespace
} // namespace ambrel
