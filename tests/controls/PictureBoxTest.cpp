/*
 * Draws on a picture box inside a host window and checks the image it keeps, what reaches the
 * screen and the mouse signals it sends. Background clears, fills in user units and drawing
 * through the device context all end in the same image, which painting then copies out. The user
 * scale changes how fills and mouse positions are measured but not the image itself. Resizing
 * crops or extends that image, and a deferred box makes it on first need.
 */
#include "controls/PictureBox.h"

#include "platform/drawing/Drawing.h"
#include "platform/drawing/SystemColors.h"
#include "tests/support/Pixels.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace ambrel {
namespace {

using test::PixelsAre;
using test::Sys;

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_.resize(300, 200);
        // The host is the parent and deletes the box with itself, so the fixture keeps a plain
        // pointer and must not delete it.
        box_ = new PictureBox(&host_);
        box_->setGeometry(5, 5, 108, 49);
        host_.show();
    }

    QWidget host_;
    PictureBox* box_ = nullptr;
};

TEST_F(PictureBoxTest, StartsWhiteAtItsOwnSize) {
    EXPECT_EQ(box_->BackColor(), 0x00FFFFFFu);
    EXPECT_TRUE(PixelsAre(box_->Image(), 108, 49, [](int, int) { return 0x00FFFFFFu; }));
    EXPECT_EQ(box_->ClientRect(), (Rect{0, 0, 108, 49}));
}

TEST_F(PictureBoxTest, BackColorClearsTheWholeImage) {
    // The second value is the system colour index to look up, or kSystemColorCount when the colour
    // is used as it is. 0x80000005 has the high bit set and index 5 below it.
    const struct {
        ColorRef colour;
        std::uint32_t system;
    } cases[] = {
        {0x00123456, kSystemColorCount}, {0x80000005, 5}, {0x8000000F, 15}, {0x00000000, kSystemColorCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        // Leaves a dark patch behind, so a background that was stored without clearing the image
        // would show.
        FillSolidRect(box_->hDC(), {10, 10, 20, 20}, 0x00010101);
        box_->BackColor(c.colour);
        const ColorRef plain = c.system < kSystemColorCount ? Sys(c.system) : c.colour;
        // The property returns the value as it was set, with the system colour code intact, though
        // the image holds the translated colour.
        EXPECT_EQ(box_->BackColor(), c.colour);
        EXPECT_TRUE(PixelsAre(box_->Image(), 108, 49, [&](int, int) { return plain; }));
    }
}

TEST_F(PictureBoxTest, UntranslatableBackColorChangesNothing) {
    box_->BackColor(0x000000FF);
    // Index 0x63 is not a system colour, and the other three have a top byte that is neither 0x00
    // nor 0x80. Each must leave both the stored colour and the image red.
    for (const ColorRef bad : {0x80000063u, 0x01000005u, 0x02123456u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(bad);
        box_->BackColor(bad);
        EXPECT_EQ(box_->BackColor(), 0x000000FFu);
        EXPECT_TRUE(PixelsAre(box_->Image(), 108, 49, [](int, int) { return 0x000000FFu; }));
    }
}

TEST_F(PictureBoxTest, PreviewHalvesInATwoByOneScale) {
    box_->SetUserScale(2, 1);
    EXPECT_EQ(box_->ScaleWidth(), 2.0);
    EXPECT_EQ(box_->ScaleHeight(), 1.0);
    // One user unit is 108 / 2 = 54 pixels wide, so this fill covers columns 0 to 53 and the next
    // one 54 to 107. They share the edge at 1 without a gap or an overlap.
    box_->FillUserRect(0, 0, 1, 1, 0x00112233);
    box_->FillUserRect(1, 0, 2, 1, 0x00445566);
    EXPECT_TRUE(
        PixelsAre(box_->Image(), 108, 49, [](int x, int) { return x <= 53 ? 0x00112233u : 0x00445566u; }));
}

TEST_F(PictureBoxTest, PixelScaleFillsHalfOpenBoxesClippedToTheImage) {
    box_->resize(20, 10);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Without a user scale one unit is one pixel. Corners may come in either order, and finite
    // values far beyond the integer range are clipped to the image, but NaN or infinity draws
    // nothing. Halves round to the even number: 4.5 becomes 4 and 5.5 becomes 6, as the last row
    // shows.
    const struct {
        double x1, y1, x2, y2;
        Rect filled;
    } cases[] = {
        {2, 3, 5, 7, {2, 3, 5, 7}},
        {5, 7, 2, 3, {2, 3, 5, 7}},
        {-5, -5, 3, 2, {0, 0, 3, 2}},
        {15, 8, 1e12, 1e12, {15, 8, 20, 10}},
        {-1e300, -1e300, 1e300, 1e300, {0, 0, 20, 10}},
        {4, 4, 4, 9, {}},
        {25, 0, 30, 10, {}},
        {kNaN, 0, 5, 5, {}},
        {0, 0, kInf, 5, {}},
        {2.4, 2.6, 4.5, 5.5, {2, 3, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1 << " - " << c.x2 << ", " << c.y2);
        // Clears the fill of the previous case, which would otherwise count against this one.
        box_->BackColor(0x00FFFFFF);
        box_->FillUserRect(c.x1, c.y1, c.x2, c.y2, 0x00000080);
        const Rect r = c.filled;
        EXPECT_TRUE(PixelsAre(box_->Image(), 20, 10, [&](int x, int y) {
            // An empty expected rectangle matches no pixel here, so the whole image must have
            // stayed white.
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? 0x00000080u : 0x00FFFFFFu;
        }));
    }
}

TEST_F(PictureBoxTest, FillTranslatesSystemColoursAndIgnoresBadOnes) {
    box_->FillUserRect(0, 0, 108, 49, 0x80000005);
    EXPECT_EQ(box_->Image().Pixel(50, 20), Sys(5));
    // The bad colour is dropped without drawing, so the pixel keeps what the fill before it left.
    box_->FillUserRect(0, 0, 108, 49, 0x80000063);
    EXPECT_EQ(box_->Image().Pixel(50, 20), Sys(5));
}

TEST_F(PictureBoxTest, BadScaleFallsBackToPixels) {
    for (const double bad : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        // A valid scale is set first, to tell a return to pixels from merely keeping the old
        // scale. One bad side resets both: the height becomes 49 although its own value of 1 was
        // fine.
        box_->SetUserScale(2, 1);
        box_->SetUserScale(bad, 1);
        EXPECT_EQ(box_->ScaleWidth(), 108.0);
        EXPECT_EQ(box_->ScaleHeight(), 49.0);
    }
}

TEST_F(PictureBoxTest, ResizeKeepsWhatFitsAndFillsNewAreaWithTheBackColour) {
    box_->resize(10, 10);
    box_->BackColor(0x000000FF);
    // Green is drawn over the red background, so kept pixels and newly added ones can be told
    // apart.
    ASSERT_TRUE(FillSolidRect(box_->hDC(), {0, 0, 10, 10}, 0x0000FF00));

    box_->resize(20, 15);
    EXPECT_TRUE(PixelsAre(box_->Image(), 20, 15,
                          [](int x, int y) { return x < 10 && y < 10 ? 0x0000FF00u : 0x000000FFu; }));
    box_->resize(6, 4);
    EXPECT_TRUE(PixelsAre(box_->Image(), 6, 4, [](int, int) { return 0x0000FF00u; }));
    // Growing again does not bring back what the shrink cut off. Only the 6 by 4 green corner is
    // left, and the rest of the 8 by 8 image is red.
    box_->resize(8, 8);
    EXPECT_TRUE(PixelsAre(box_->Image(), 8, 8,
                          [](int x, int y) { return x < 6 && y < 4 ? 0x0000FF00u : 0x000000FFu; }));
}

TEST_F(PictureBoxTest, DeviceContextStaysTheSameForTheBoxsLife) {
    const DcHandle dc = box_->hDC();
    ASSERT_NE(dc, nullptr);
    // The context refers to the box's image object itself, so a handle fetched once still draws on
    // the right pixels after a resize.
    EXPECT_EQ(&dc->Target(), &box_->Image());
    box_->BackColor(0x00102030);
    box_->resize(40, 30);
    box_->SetUserScale(2, 1);
    EXPECT_EQ(box_->hDC(), dc);
    ASSERT_TRUE(FillSolidRect(dc, {39, 29, 40, 30}, 0x00ABCDEF));
    EXPECT_EQ(box_->Image().Pixel(39, 29), 0x00ABCDEFu);
}

TEST_F(PictureBoxTest, HiddenBoxDrawsAtItsCurrentSize) {
    PictureBox hidden;
    hidden.resize(30, 12);
    hidden.BackColor(0x00202020);
    EXPECT_TRUE(PixelsAre(hidden.Image(), 30, 12, [](int, int) { return 0x00202020u; }));
    // Qt holds back the resize event of a widget that is not visible, so the image cannot rely on
    // it. Row 29 would fall outside an image still 12 pixels high, and the fill below must find
    // the new size.
    hidden.resize(12, 30);
    EXPECT_TRUE(FillSolidRect(hidden.hDC(), {0, 29, 12, 30}, 0x00FFFFFF));
    EXPECT_EQ(hidden.Image().Height(), 30);
    EXPECT_EQ(hidden.Image().Pixel(11, 29), 0x00FFFFFFu);
}

TEST_F(PictureBoxTest, ScreenShowsThePersistentImage) {
    box_->SetUserScale(2, 1);
    box_->FillUserRect(0, 0, 1, 1, 0x00112233);
    box_->FillUserRect(1, 0, 2, 1, 0x00445566);
    // One pixel drawn straight through the device context, to show that it reaches the screen like
    // the fills in user units.
    ASSERT_TRUE(FillSolidRect(box_->hDC(), {0, 0, 1, 1}, 0x000000FF));
    box_->Refresh();
    const QImage shown = box_->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(108, 49));
    EXPECT_TRUE(PixelsAre(box_->Image(), 108, 49, [&](int x, int y) { return FromQRgb(shown.pixel(x, y)); }));
    EXPECT_EQ(FromQRgb(shown.pixel(0, 0)), 0x000000FFu);
}

// The screen, where a repaint puts the image: only the part repainted, and none of it where another widget
// covers the box.
TEST_F(PictureBoxTest, RepaintShowsTheImageWhereItIsRepaintedAndUncovered) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    QWidget cover(&host_);
    // Host coordinates: the cover spans columns 20 to 49 and rows 10 to 29, so it hides (25, 15)
    // but not (8, 8). The box ends at (112, 53), its last pixel.
    cover.setGeometry(20, 10, 30, 20);
    // A plain child widget paints no background by itself, and the box would show through.
    cover.setAutoFillBackground(true);
    QPalette red = cover.palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    cover.setPalette(red);
    cover.show();
    const auto shown = [&](int x, int y) { return FromQRgb(test::OnScreen(host_).pixel(x, y)); };
    box_->BackColor(0x00FF0000);
    box_->Refresh();
    EXPECT_EQ(shown(8, 8), 0x00FF0000u);
    EXPECT_EQ(shown(112, 53), 0x00FF0000u);
    EXPECT_EQ(shown(25, 15), 0x000000FFu);
    // The image changes, and only its top-left corner is repainted.
    box_->BackColor(0x0000FF00);
    // The area is in box coordinates, so in the host it covers 5 to 14 on both axes. The far
    // corner stays blue until it is repainted, although the image is already green.
    box_->repaint(0, 0, 10, 10);
    EXPECT_EQ(shown(8, 8), 0x0000FF00u);
    EXPECT_EQ(shown(112, 53), 0x00FF0000u);
    EXPECT_EQ(shown(25, 15), 0x000000FFu);
}

// A deferred box holds no image until something draws on it or it is painted; then it shows what a box with
// an image from the start shows.
TEST_F(PictureBoxTest, DeferredImageIsMadeInTheBackColourWhenNeeded) {
    // Each function triggers the image in a different way. The fill has an empty area, so it draws
    // nothing and still has to create the image.
    const struct {
        const char* what;
        void (*need)(PictureBox&);
    } cases[] = {
        {"painted", [](PictureBox& box) { static_cast<void>(box.grab()); }},
        {"device context", [](PictureBox& box) { static_cast<void>(box.hDC()); }},
        {"filled", [](PictureBox& box) { box.FillUserRect(0, 0, 0, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PictureBox deferred(&host_);
        deferred.DeferImage();
        deferred.BackColor(0x000000FF);
        deferred.setGeometry(120, 5, 40, 30);
        // Colour and size both change while there is no image. The one made later must use the
        // last of each, system colour 5 at 30 by 20.
        deferred.BackColor(0x80000005);
        deferred.show();
        deferred.resize(30, 20);
        // Asking for the image does not create it, nor do showing and resizing the box.
        EXPECT_TRUE(deferred.Image().IsNull());
        c.need(deferred);
        EXPECT_TRUE(PixelsAre(deferred.Image(), 30, 20, [](int, int) { return Sys(5); }));
        EXPECT_TRUE(PixelsAre(Surface(deferred.grab().toImage()), 30, 20, [](int, int) { return Sys(5); }));
    }
}

TEST_F(PictureBoxTest, MouseSignalsCarryCodesAndUserUnits) {
    box_->SetUserScale(2, 1);
    QSignalSpy down(box_, &PictureBox::MouseDown);
    QSignalSpy up(box_, &PictureBox::MouseUp);
    QSignalSpy move(box_, &PictureBox::MouseMove);

    // In user units x is 81 / 108 * 2 = 1.5. The release at (54, 49) gives 1 and 1, the second
    // lying just past the bottom row.
    QTest::mousePress(box_, Qt::RightButton, Qt::ShiftModifier, QPoint(81, 0));
    QTest::mouseRelease(box_, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, QPoint(54, 49));
    // Built by hand to carry held buttons and a half pixel. A move has no button of its own, so
    // the signal reports those held: left 1 plus middle 4 is 5.
    QMouseEvent moved(QEvent::MouseMove, QPointF(27, 49.0 / 2), QPointF(27, 49.0 / 2), Qt::NoButton,
                      Qt::LeftButton | Qt::MiddleButton, Qt::ControlModifier);
    QApplication::sendEvent(box_, &moved);

    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);
    EXPECT_EQ(down[0][1].toInt(), 1);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 0.0);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].toInt(), 1);
    // The modifiers add up as well: Shift is 1, Ctrl 2 and Alt 4, so Ctrl with Alt gives 6.
    EXPECT_EQ(up[0][1].toInt(), 6);
    EXPECT_DOUBLE_EQ(up[0][2].toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(up[0][3].toDouble(), 1.0);
    ASSERT_EQ(move.count(), 1);
    EXPECT_EQ(move[0][0].toInt(), 5);
    EXPECT_EQ(move[0][1].toInt(), 2);
    EXPECT_DOUBLE_EQ(move[0][2].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(move[0][3].toDouble(), 0.5);
}

TEST_F(PictureBoxTest, MousePositionInPixelsWithoutAScale) {
    QSignalSpy down(box_, &PictureBox::MouseDown);
    QTest::mousePress(box_, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_EQ(down.count(), 1);
    // The middle button is 4, not 3, because the codes are bits that a move can combine.
    EXPECT_EQ(down[0][0].toInt(), 4);
    EXPECT_EQ(down[0][1].toInt(), 0);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 20.0);
}

} // namespace
} // namespace ambrel
