/*
 * Checks the screen's measures and event loop, the images built into the program, and the scoped
 * change of the application font. Expected values come partly from fixed numbers and partly from
 * Qt itself, such as the primary screen's resolution or an image read by Qt directly, so those
 * tests follow the machine they run on. They need a running application object with a screen.
 */
#include "platform/drawing/Fonts.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/Screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace ambrel {
namespace {

TEST(Screen, TwipsPerPixelFromTheLogicalDpi) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // A twip is 1/1440 inch, so dividing 1440 by the dots per inch gives twips per pixel: 1440 /
    // 96 = 15.
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 1440.0 / screen->logicalDotsPerInchY());
    if (screen->logicalDotsPerInchX() == 96.0) {
        EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 15.0);
    }
    // A screen that reports no usable depth counts as 24 bits.
    EXPECT_EQ(ScreenDepth(), screen->depth() > 0 ? screen->depth() : 24);
}

// 22.5 twips at 15 per pixel are 1.5 pixels and give 2, and -22.5 gives -2. Results are held
// within 2^30 either way, even when the division itself overflows to infinity, as 1e300 / 1e-300
// does; converting that to int unchecked would be undefined.
TEST(Screen, PixelsFromTwipsRoundsHalvesAwayFromZeroAndStaysInRange) {
    const struct {
        double twips;
        double twipsPerPixel;
        int pixels;
    } cases[] = {
        {1335, 15, 89},
        {585, 15, 39},
        {22.5, 15, 2},
        {-22.5, 15, -2},
        {7.4, 15, 0},
        {1440, 1440.0 / 110, 110},
        {2147483647, 1, 1 << 30},
        {-2147483648.0, 1, -(1 << 30)},
        {1e300, 1e-300, 1 << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(PixelsFromTwips(c.twips, c.twipsPerPixel), c.pixels);
    }
}

TEST(Screen, YieldRunsPendingEvents) {
    // Shared, so a timer that fired only after the test would still write somewhere valid.
    const auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, QCoreApplication::instance(), [ran] { *ran = true; });
    // A zero timer fires from the event loop, not from the call that sets it. Several rounds are
    // allowed because one need not reach it, and the bound keeps a failure from hanging the test.
    for (int i = 0; i < 10 && !*ran; ++i) {
        YieldToEventLoop();
    }
    EXPECT_TRUE(*ran);
}

TEST(Resources, BitmapsByNumber) {
    const QImage skin = LoadBitmapResource(101);
    ASSERT_FALSE(skin.isNull());
    EXPECT_EQ(skin.size(), QSize(24, 13));
    const QImage marker = LoadBitmapResource(102);
    ASSERT_FALSE(marker.isNull());
    EXPECT_EQ(marker.size(), QSize(9, 16));
    // A number without a bitmap gives a null image, which callers can test for.
    EXPECT_TRUE(LoadBitmapResource(103).isNull());
    EXPECT_TRUE(LoadBitmapResource(-1).isNull());
}

// Each built-in image read by its own format's reader gives what Qt's detecting reader gives; named with
// another format, nothing detects it for us.
TEST(Resources, BuiltInImagesReadWithTheirFormatNamed) {
    const struct {
        const char* path;
        const char* format;
    } images[] = {{":/bitmaps/101.bmp", "bmp"},       {":/bitmaps/102.bmp", "bmp"},
                  {":/images/row-red.gif", "gif"},    {":/images/row-brightness.gif", "gif"},
                  {":/images/tab-select.bmp", "bmp"}, {":/images/tab-system.bmp", "bmp"},
                  {":/icons/ambrel-16.png", "png"},   {":/icons/ambrel-128.png", "png"}};
    for (const auto& image : images) {
        SCOPED_TRACE(image.path);
        const QString path = QString::fromLatin1(image.path);
        const QImage read = ReadBuiltInImage(path, image.format);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read, QImage(path));
        // A GIF is read as BMP and the others as GIF, so the named format is wrong for each image.
        EXPECT_TRUE(ReadBuiltInImage(path, QByteArray(image.format) == "gif" ? "bmp" : "gif").isNull());
    }
    EXPECT_TRUE(ReadBuiltInImage(QStringLiteral(":/images/missing.gif"), "gif").isNull());
}

// The window's icon is the icon file's two images and nothing else: no larger size of the desktop theme.
TEST(Resources, ApplicationIconIsTheIconFilesTwoImages) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    QImageReader file(QStringLiteral(":/icons/ambrel.ico"));
    ASSERT_EQ(file.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(file.jumpToImage(i));
        // QImage's comparison also looks at the pixel format, so both sides are brought to the
        // same one.
        const QImage expected = file.read().convertToFormat(QImage::Format_ARGB32);
        SCOPED_TRACE(expected.width());
        const QImage shown = icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, expected);
    }
}

TEST(Fonts, ApplicationFontScopeRestoresTheFontBefore) {
    const QFont before = QApplication::font();
    {
        const ApplicationFontScope scope(WindowFont(true));
        EXPECT_EQ(QApplication::font(), WindowFont(true));
        // A QFont made without arguments takes the application's font, so code that names no font
        // follows the scope too.
        EXPECT_EQ(QFont().family(), WindowFont(true).family());
    }
    EXPECT_EQ(QApplication::font(), before);
}

} // namespace
} // namespace ambrel
