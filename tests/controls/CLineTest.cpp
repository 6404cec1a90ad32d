/*
 * Checks a line two pixels thick, its first row or column in Sys(16) and its second in Sys(20), as
 * it is placed, turned, resized, stored and given a new palette. Orientation 0 is horizontal and
 * the other values tried are vertical. The control forces only its thickness and leaves its length
 * as it was given, so the order of turning and sizing matters: a line sized one way and then
 * turned ends up 2 x 2.
 */
#include "controls/CLine.h"

#include "platform/drawing/PropertyBag.h"
#include "platform/drawing/Screen.h"
#include "tests/support/Palettes.h"
#include "tests/support/Pixels.h"

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace ambrel {
namespace {

using test::PixelsAre;
using test::Sys;

class CLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_.resize(300, 300);
        host_.show();
    }

    // A line placed on the form at the given size, as a stored layout makes it.
    CLine* Place(int width, int height, std::int32_t orientation) {
        PropertyBag bag;
        bag.Set(QStringLiteral("Orientation"), orientation);
        auto* line = new CLine(&host_);
        // The orientation is loaded before the size arrives. A 50 x 100 line sized while
        // horizontal would be cut to 50 x 2, and turning it afterwards would leave 2 x 2.
        line->ReadProperties(bag);
        line->setGeometry(10, 10, width, height);
        line->show();
        return line;
    }

    QWidget host_;
};

// There are 1440 twips to an inch, so 15 per pixel is 96 dots per inch and 1440 / 110 is 110. The
// huge and tiny values show that no scale overflows the result.
TEST(LineThickness, TwoPixelsAtAnyDotsPerInch) {
    for (const double twipsPerPixel :
         {15.0, 12.0, 7.5, 10.0, 1440.0 / 110, 1.0, 1e-300, 1e300, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(twipsPerPixel);
        EXPECT_EQ(LineThicknessPixels(twipsPerPixel), 2);
    }
    // Values that are no scale at all give the same two pixels.
    for (const double bad : {0.0, -15.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(LineThicknessPixels(bad), 2);
    }
}

TEST_F(CLineTest, HorizontalLineBecomesTwoRowsThick) {
    CLine* line = Place(100, 50, 0);
    EXPECT_EQ(line->size(), QSize(100, LineThicknessPixels(TwipsPerPixelY())));
    // The size as a plain number too, so that an error in LineThicknessPixels cannot hide by being
    // on both sides.
    EXPECT_EQ(line->size(), QSize(100, 2));
    EXPECT_TRUE(PixelsAre(line->Image(), 100, 2, [](int, int y) { return y == 0 ? Sys(16) : Sys(20); }));
}

TEST_F(CLineTest, EveryOtherOrientationIsVertical) {
    for (const std::int32_t orientation : {1, -1, 5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(orientation);
        // The lines of earlier rounds stay on the host at the same place. That does no harm, since
        // each check reads the line's own image.
        CLine* line = Place(50, 100, orientation);
        // The number is kept as written, not reduced to 0 or 1.
        EXPECT_EQ(line->Orientation(), orientation);
        EXPECT_EQ(line->size(), QSize(LineThicknessPixels(TwipsPerPixelX()), 100));
        EXPECT_EQ(line->size(), QSize(2, 100));
        EXPECT_TRUE(PixelsAre(line->Image(), 2, 100, [](int x, int) { return x == 0 ? Sys(16) : Sys(20); }));
    }
}

TEST_F(CLineTest, WritingOrientationTurnsThePlacedLine) {
    CLine* line = Place(100, 50, 0);
    ASSERT_EQ(line->size(), QSize(100, 2));
    QSignalSpy changed(line, &CLine::PropertyChanged);
    line->Orientation(1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("Orientation"));
    // Two pixels wide; the height stays what it was.
    EXPECT_EQ(line->size(), QSize(2, 2));
    EXPECT_TRUE(PixelsAre(line->Image(), 2, 2, [](int x, int) { return x == 0 ? Sys(16) : Sys(20); }));
}

TEST_F(CLineTest, LengthIsLeftAsPlaced) {
    CLine* line = Place(40, 30, 7);
    ASSERT_EQ(line->size(), QSize(2, 30));
    // Only the height changes, which is the length of a vertical line, so it is accepted as given.
    line->resize(2, 60);
    EXPECT_EQ(line->size(), QSize(2, 60));
    EXPECT_TRUE(PixelsAre(line->Image(), 2, 60, [](int x, int) { return x == 0 ? Sys(16) : Sys(20); }));
    // Back to horizontal on a 2 x 60 line: the new top rows are drawn over the old left columns.
    line->Orientation(0);
    EXPECT_EQ(line->size(), QSize(2, 2));
    EXPECT_TRUE(PixelsAre(line->Image(), 2, 2, [](int, int y) { return y == 0 ? Sys(16) : Sys(20); }));
}

TEST_F(CLineTest, PropertyBag) {
    CLine* line = Place(100, 50, 0);
    PropertyBag bag;
    line->WriteProperties(bag);
    // The default orientation 0 is not stored.
    EXPECT_EQ(bag.Count(), 0u);

    line->Orientation(-1);
    line->WriteProperties(bag);
    ASSERT_TRUE(bag.Contains(QStringLiteral("orientation")));
    // The fallback 0 differs from the stored -1, so a missing key cannot pass.
    EXPECT_EQ(bag.Read(QStringLiteral("Orientation"), 0).toInt(), -1);

    CLine loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Orientation(), -1);
    loaded.InitProperties();
    EXPECT_EQ(loaded.Orientation(), 0);

    PropertyBag empty;
    // Moves away from the default first, so that loading an empty bag has something to reset.
    loaded.Orientation(3);
    loaded.ReadProperties(empty);
    EXPECT_EQ(loaded.Orientation(), 0);

    PropertyBag odd;
    odd.Set(QStringLiteral("ORIENTATION"), QStringLiteral("not a number"));
    loaded.ReadProperties(odd);
    EXPECT_EQ(loaded.Orientation(), 0);
}

TEST_F(CLineTest, FollowsTheDesktopPalette) {
    CLine* line = Place(100, 50, 0);
    const ColorRef oldShadow = Sys(16);
    ColorRef shadow = 0;
    ColorRef highlight = 0;
    Surface image;
    {
        const test::ScopedPalette blue(QPalette(QColor(0x20, 0x60, 0xA0)));
        QApplication::processEvents();
        shadow = Sys(16);
        highlight = Sys(20);
        image = line->Image();
    }
    QApplication::processEvents();

    // If the palette left Sys(16) as it was, a line that never redrew would pass the comparison
    // below.
    ASSERT_NE(shadow, oldShadow);
    EXPECT_TRUE(PixelsAre(image, 100, 2, [&](int, int y) { return y == 0 ? shadow : highlight; }));
}

} // namespace
} // namespace ambrel
