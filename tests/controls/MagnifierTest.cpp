// The magnifier's picture, where it goes beside the pointer, and a pick driven by keys and clicks over a
// desktop whose pixels the test makes up.
#include "controls/pick/Magnifier.h"

#include "controls/pick/MagnifierPick.h"
#include "controls/pick/SampleSquare.h"
#include "controls/pick/ScreenColorPick.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ambrel::test {
namespace {

// Every pixel of the area has the colour.
bool Uniform(const QImage& image, const QRect& area, QRgb colour) {
    // The right and bottom of a QRect are its last column and row, hence <=. An empty area counts
    // as uniform, and the area has to lie inside the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// 11 x 11 pixels, each its own colour, the centre one light.
QImage Pattern() {
    // RGB32 pixels read back with full alpha, which lets them be compared directly with qRgb
    // values.
    QImage area(Magnifier::kSpan, Magnifier::kSpan, QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // The largest coordinate is 10, so red and green reach 200 and stay within a byte: (3,
            // 7) is (60, 140, 7).
            area.setPixel(x, y, qRgb(x * 20, y * 20, 7));
        }
    }
    // The middle of eleven, with five pixels on each side. Its light colour decides the colour of
    // the frame.
    area.setPixel(5, 5, qRgb(250, 240, 230));
    return area;
}

struct RatioCase {
    qreal ratio;
    // The expected side of a block in device pixels: 12 times the ratio, as in 1.5 * 12 = 18,
    // except that ratio 0.5 gives 11 and not 6.
    int block;
};

// Lets the test framework print a readable parameter instead of its raw bytes.
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << "ratio " << c.ratio << ", block " << c.block;
}

class MagnifierPicture : public ::testing::TestWithParam<RatioCase> {};

TEST_P(MagnifierPicture, BlocksOfDevicePixelsWithTheCentreFramed) {
    Magnifier view;
    view.SetDeviceRatio(GetParam().ratio);
    view.SetArea(Pattern());
    const QImage& shown = view.Rendered();
    const int block = GetParam().block;
    const QRect centre = view.CentreBlock();
    ASSERT_EQ(centre.size(), QSize(block, block));
    EXPECT_EQ(view.CentrePixel(), qRgb(250, 240, 230));
    EXPECT_TRUE(Uniform(shown, centre, qRgb(250, 240, 230)));
    // A light centre gets a black frame one pixel outside its block.
    EXPECT_TRUE(Uniform(shown, QRect(centre.left() - 1, centre.top() - 1, block + 2, 1), qRgb(0, 0, 0)));
    // The right edge of a QRect is its last column, so one more is the first column outside the
    // block. The corners belong to the line above.
    EXPECT_TRUE(Uniform(shown, QRect(centre.right() + 1, centre.top(), 1, block), qRgb(0, 0, 0)));
    // No smoothing: every other block is one colour, its pixel's, inside the frame's reach.
    const QPoint origin = centre.topLeft() - QPoint(5 * block, 5 * block);
    // Two opposite corners and blocks between them. Block (4, 5) touches the centre, so the frame
    // runs over its last column; trimming one pixel from each side keeps the frame out of the
    // comparison.
    for (const QPoint pixel : {QPoint(0, 0), QPoint(10, 10), QPoint(3, 7), QPoint(4, 5), QPoint(10, 0)}) {
        const QRect area(origin + pixel * block, QSize(block, block));
        EXPECT_TRUE(Uniform(shown, area.adjusted(1, 1, -1, -1), Pattern().pixel(pixel)))
            << "block " << pixel.x() << ", " << pixel.y();
    }
    // All eleven blocks have to fit in the picture each way, so no outer one is cut off.
    EXPECT_TRUE(QRect(QPoint(0, 0), shown.size()).contains(QRect(origin, QSize(11 * block, 11 * block))));
}

// Named after the ratio, "Ratio1_5" for 1.5.
INSTANTIATE_TEST_SUITE_P(Ratios, MagnifierPicture,
                         ::testing::Values(RatioCase{1, 12}, RatioCase{1.5, 18}, RatioCase{2, 24},
                                           RatioCase{0.5, 11}),
                         [](const ::testing::TestParamInfo<RatioCase>& row) {
                             // Test names may not contain a point, hence the underscore.
                             return "Ratio" +
                                    QString::number(row.param.ratio).replace('.', '_').toStdString();
                         });

TEST(MagnifierPictureDark, ADarkCentreGetsAWhiteFrame) {
    Magnifier view;
    QImage area(Magnifier::kSpan, Magnifier::kSpan, QImage::Format_RGB32);
    area.fill(qRgb(19, 87, 155));
    view.SetArea(area);
    const QRect centre = view.CentreBlock();
    // The area is a single colour, so a white pixel beside the centre can come only from the
    // frame.
    EXPECT_EQ(view.Rendered().pixel(centre.topLeft() - QPoint(1, 0)), qRgb(255, 255, 255));
    EXPECT_TRUE(Uniform(view.Rendered(), centre, qRgb(19, 87, 155)));
}

TEST(MagnifierPictureZoom, BlocksOf6To24DevicePixelsInAViewOfOneSize) {
    struct Case {
        qreal ratio;
        // Zero asks for the default of 12 times the ratio; other values are device pixels and are
        // held between 6 and 24.
        int asked;
        int block;
        int span;
    };
    // The span is the largest odd number of blocks that fits the width of the eleven default ones,
    // so that one stays in the centre. At ratio 1 that is 132 pixels: 132 / 6 = 22 gives 21, 132 /
    // 14 gives 9 and 132 / 24 gives 5. At ratio 2 it is 264, and 264 / 6 = 44 gives 43.
    for (const Case& c : {Case{1, 0, 12, 11}, Case{1, 6, 6, 21}, Case{1, 24, 24, 5}, Case{1, 14, 14, 9},
                          Case{1, 2, 6, 21}, Case{1, 99, 24, 5}, Case{2, 0, 24, 11}, Case{2, 6, 6, 43}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", asked " << c.asked);
        Magnifier view;
        view.SetDeviceRatio(c.ratio);
        // Taken before the zoom, which may change the number of blocks but not the size of the
        // view.
        const QSize size = view.Rendered().size();
        view.SetZoomBlock(c.asked);
        EXPECT_EQ(view.Rendered().size(), size);
        EXPECT_EQ(view.BlockPixels(), c.block);
        EXPECT_EQ(view.Span(), c.span);
        // The area depends on the zoom: it needs Span() pixels each way, so the block is set
        // first.
        QImage area(c.span, c.span, QImage::Format_RGB32);
        area.fill(qRgb(1, 2, 3));
        area.setPixel(c.span / 2, c.span / 2, qRgb(250, 240, 230));
        view.SetArea(area);
        const QRect centre = view.CentreBlock();
        EXPECT_EQ(centre.size(), QSize(c.block, c.block));
        EXPECT_TRUE(Uniform(view.Rendered(), centre, qRgb(250, 240, 230)));
        // The blocks either side, and every block inside the view.
        EXPECT_TRUE(
            Uniform(view.Rendered(), centre.translated(c.block, 0).adjusted(1, 1, -1, -1), qRgb(1, 2, 3)));
        // The division comes first on purpose: 21 / 2 is 10 whole blocks, or 60 pixels of 6, from
        // the centre block to the first one.
        const QPoint origin = centre.topLeft() - QPoint(c.span / 2 * c.block, c.span / 2 * c.block);
        EXPECT_TRUE(
            QRect(QPoint(0, 0), size).contains(QRect(origin, QSize(c.span * c.block, c.span * c.block))));
    }
}

TEST(MagnifierPictureSample, TheSquareIsFramedAndItsMeanShown) {
    Magnifier view;
    view.SetArea(Pattern());
    // The mean is handed in and not worked out by the view. This one is not the pattern's own, so
    // the swatch can only show it by taking it from here.
    view.SetSample(3, qRgb(10, 20, 30));
    const QRect centre = view.CentreBlock();
    // The frame goes round the 3 x 3 blocks; the centre block keeps its pixel; the swatch shows the mean.
    const QRect square = centre.adjusted(-12, -12, 12, 12);
    // The frame is white although the centre pixel is light, because the mean passed in is dark.
    EXPECT_TRUE(Uniform(view.Rendered(), QRect(square.left() - 1, square.top() - 1, square.width() + 2, 1),
                        qRgb(255, 255, 255)));
    EXPECT_TRUE(Uniform(view.Rendered(), centre, qRgb(250, 240, 230)));
    // With a larger square the centre block has no frame of its own; this pixel belongs to the
    // block on its left.
    EXPECT_NE(view.Rendered().pixel(centre.topLeft() - QPoint(1, 0)), qRgb(255, 255, 255));
    // The information strip takes the lowest rows of the picture, and the swatch is read at half
    // its height.
    const int infoTop = view.Rendered().height() - Magnifier::kInfoHeight;
    EXPECT_EQ(view.Rendered().pixel(6, infoTop + Magnifier::kInfoHeight / 2), qRgb(10, 20, 30));
}

TEST(MeanOnScreens, TheRoundedMeanOfThePixelsOnAScreen) {
    // Fills the image row by row: entry i goes to column i % width and row i / width. The number
    // of pixels has to be a multiple of the width.
    const auto image = [](std::initializer_list<QRgb> pixels, int width) {
        QImage area(width, static_cast<int>(pixels.size()) / width, QImage::Format_RGB32);
        int i = 0;
        for (const QRgb pixel : pixels) {
            area.setPixel(i % width, i / width, pixel);
            ++i;
        }
        return area;
    };
    const QList<QRect> one = {QRect(0, 0, 100, 100)};
    // The second screen is only 50 high, so to the right of x = 99 nothing is on a screen from y =
    // 50 down.
    const QList<QRect> two = {QRect(0, 0, 100, 100), QRect(100, 0, 50, 50)};
    struct Case {
        const char* what;
        QImage grab;
        QPoint topLeft;
        QList<QRect> screens;
        // Empty when no pixel of the square lies on a screen.
        std::optional<QRgb> mean;
    };
    const QRgb o = kOffScreenPixel;
    // A mean divides by the pixels that are on a screen. In the 3 x 3 red is 4 / 9, so 0, and blue
    // 255 / 9, so 28; in the 2 x 2, red 2 / 4 rounds up to 1. The corner leaves four pixels, 40 /
    // 4 = 10. At (99, 50) the second pixel lies below the small screen and its red 200 is dropped,
    // while at (99, 10) both count and give 100.
    const Case cases[] = {
        {"one pixel", image({qRgb(1, 2, 3)}, 1), {5, 5}, one, qRgb(1, 2, 3)},
        {"3 x 3, halves up",
         image({qRgb(0, 0, 0), qRgb(1, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 9, 0), qRgb(0, 0, 0),
                qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(3, 0, 255)},
               3),
         {10, 10},
         one,
         qRgb(0, 1, 28)},
        {"2 x 2 halves",
         image({qRgb(1, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(1, 0, 0)}, 2),
         {0, 0},
         one,
         qRgb(1, 0, 0)},
        {"the screen's corner cuts a 3 x 3 to 2 x 2",
         image({o, o, o, o, qRgb(40, 0, 0), qRgb(0, 0, 0), o, qRgb(0, 0, 0), qRgb(0, 0, 0)}, 3),
         {-1, -1},
         one,
         qRgb(10, 0, 0)},
        {"beside the smaller screen, the part off it cut",
         image({qRgb(0, 0, 0), qRgb(200, 0, 0)}, 2),
         {99, 50},
         two,
         qRgb(0, 0, 0)},
        {"across two screens", image({qRgb(0, 0, 0), qRgb(200, 0, 0)}, 2), {99, 10}, two, qRgb(100, 0, 0)},
        {"off every screen", image({o, o, o, o}, 2), {-5, -5}, one, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeanOnScreens(c.grab, c.topLeft, c.screens), c.mean) << c.what;
    }
    // A side of 5 reaches two pixels each way from the centre, 8 to 12.
    EXPECT_EQ(SampleSquare({10, 10}, 5), QRect(8, 8, 5, 5));
    EXPECT_EQ(SampleSquare({10, 10}, 1), QRect(10, 10, 1, 1));
}

struct PlaceCase {
    const char* where;
    // In device pixels; the half puts the spot in the middle of a pixel.
    QPointF hotSpot;
    QRect screen;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.where << ": hot spot ";
    ::PrintTo(c.hotSpot, os);
    *os << " on a screen of ";
    ::PrintTo(c.screen, os);
}

// "second screen's right edge" as "SecondScreensRightEdge": the letters and digits of each word, capitalised.
std::string CaseName(const ::testing::TestParamInfo<PlaceCase>& row) {
    // An apostrophe is dropped without starting a new word, so "screen's" gives "Screens". The
    // result holds only letters and digits, as a test name needs.
    std::string name;
    bool wordStart = true;
    for (const char* c = row.param.where; *c != '\0'; ++c) {
        if (*c == ' ') {
            // A space only marks that the next letter or digit is a capital, so several in a row
            // do no harm.
            wordStart = true;
        } else if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            // toupper and isalnum are undefined for negative values, which a plain char can have;
            // hence the casts.
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = false;
        }
    }
    return name;
}

class MagnifierPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MagnifierPlacement, BesideTheHotSpotAndInsideTheScreen) {
    const PlaceCase& c = GetParam();
    const QSize size(134, 156);
    const QPoint place = MagnifierPlace(c.hotSpot, size, c.screen);
    EXPECT_EQ(place, c.expected) << c.where;
    // A view larger than the screen cannot lie inside it, so only its position is checked then.
    if (c.screen.width() >= size.width() && c.screen.height() >= size.height()) {
        EXPECT_TRUE(c.screen.contains(QRect(place, size))) << c.where;
    }
}

// The view goes 16 pixels right of and below the pixel of the hot spot: 100 + 16 = 116. Where it
// would leave the screen it goes to the other side, each direction on its own: 1270 - 16 - 134 =
// 1120 across, and 1023 - 16 - 156 = 851 down. On a screen too small for it, it sits at the top
// left.
INSTANTIATE_TEST_SUITE_P(
    Edges, MagnifierPlacement,
    ::testing::Values(PlaceCase{"middle", {100.5, 100.5}, {0, 0, 1280, 1024}, {116, 116}},
                      PlaceCase{"right edge", {1270.5, 100.5}, {0, 0, 1280, 1024}, {1120, 116}},
                      PlaceCase{"bottom right corner", {1279.5, 1023.5}, {0, 0, 1280, 1024}, {1129, 851}},
                      PlaceCase{"top left corner", {0.5, 0.5}, {0, 0, 1280, 1024}, {16, 16}},
                      PlaceCase{
                          "second screen's right edge", {2000.5, 10.5}, {1280, 0, 800, 600}, {1850, 26}},
                      PlaceCase{"screen smaller than the view", {10.5, 10.5}, {0, 0, 100, 100}, {0, 0}}),
    CaseName);

// A made-up desktop of 400 x 300 device pixels, each its own colour.
class MadeUpDesktop final : public ScreenSource {
public:
    explicit MadeUpDesktop(QPoint pointer) : pointer_(pointer) {}

    // While x and y are below 256 red is x and green is y, so a failing colour tells which pixel
    // was read: (31, 17) gives (31, 17, 234).
    static QRgb PixelAt(QPoint p) { return qRgb(p.x(), p.y(), (p.x() * 7 + p.y()) & 0xFF); }

    QPoint PointerPosition() override { return pointer_; }
    // Moves the pointer without sending a mouse event, so after an arrow key the pick has to
    // update its view by itself.
    bool MovePointer(const QPoint& device) override {
        pointer_ = device;
        return true;
    }
    // Gives an image of exactly the size asked for, even over the edge, where the pixels are
    // kOffScreenPixel. The count lets a test see when the screen is read.
    QImage Grab(const QRect& device) override {
        ++grabs;
        QImage area(device.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QPoint p = device.topLeft() + QPoint(x, y);
                area.setPixel(x, y, QRect(0, 0, 400, 300).contains(p) ? PixelAt(p) : kOffScreenPixel);
            }
        }
        return area;
    }
    // Capturing succeeds every time; the counts of captures and releases show whether the pick
    // gives the input back.
    bool CaptureInput(QWindow&) override {
        ++captures;
        return true;
    }
    void ReleaseInput(QWindow&) override { ++releases; }

    QPoint pointer_;
    int captures = 0;
    int releases = 0;
    int grabs = 0;
};

class MagnifierPickTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto desktop = std::make_unique<MadeUpDesktop>(QPoint(50, 40));
        // The plain pointer is taken before ownership moves to the pick. It stays valid after the
        // pick has ended, as long as the pick object itself lives.
        desktop_ = desktop.get();
        // Some tests call SetUp again for a second pick. This destroys the previous one with its
        // desktop, so desktop_ must already point to the new one, whose counts start at zero.
        pick_ = std::make_unique<MagnifierPick>(std::move(desktop));
        pick_->Start();
        ASSERT_NE(pick_->View(), nullptr);
        // The capture does not have to come within Start, so the event loop runs until it has been
        // made; only then does a test send input.
        ASSERT_TRUE(QTest::qWaitFor([this] { return desktop_->captures == 1; }));
    }

    // The pointer goes there on the made-up desktop, and the view hears of it. Qt drops a move to the spot
    // the last one went to: of two moves to different spots, the first always arrives.
    void MovePointer(QPoint device) {
        // The made-up pointer is set before the events, because the pick reads the position from
        // the desktop and not from the event, whose place in the view says nothing about it.
        desktop_->pointer_ = device;
        QTest::mouseMove(pick_->View(), QPoint(2, 2));
        QTest::mouseMove(pick_->View(), QPoint(3, 3));
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(pick_->View(), key, modifiers);
    }

    MadeUpDesktop* desktop_ = nullptr;
    std::unique_ptr<MagnifierPick> pick_;
};

TEST_F(MagnifierPickTest, ArrowKeysMoveByOneDevicePixelAndShiftByTenThenEnterTakes) {
    QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({50, 40}));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Up);
    // From (50, 40) two steps right and one up; the two shifted steps that follow take ten off x
    // and add ten to y, which ends at (42, 49).
    EXPECT_EQ(desktop_->pointer_, QPoint(52, 39));
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pick_->Aim(), QPoint(42, 49));
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({42, 49}));
    Key(Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    const QRgb expected = MadeUpDesktop::PixelAt({42, 49});
    // A QRgb and a ColorRef order their channels differently, so the colour is put together again
    // from its parts.
    EXPECT_EQ(picked.first().first().value<ColorRef>(),
              ComposeColor(qRed(expected), qGreen(expected), qBlue(expected)));
    // A take ends the pick: the view is gone and the captured input has been given back exactly
    // once.
    EXPECT_EQ(pick_->View(), nullptr);
    EXPECT_EQ(desktop_->releases, 1);
}

// The keypad's Enter and Space take the pixel under the pointer as Return does.
TEST_F(MagnifierPickTest, KeypadEnterAndSpaceTakeAsWell) {
    for (const Qt::Key key : {Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // The first key ended its pick, so the second needs a new one.
        if (!pick_->View()) {
            SetUp();
        }
        // Made inside the loop because SetUp may just have replaced the pick a spy would be
        // listening to.
        QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
        MovePointer({31, 17});
        Key(key);
        ASSERT_EQ(picked.count(), 1);
        EXPECT_EQ(picked.first().first().value<ColorRef>(), ComposeColor(31, 17, (31 * 7 + 17) & 0xFF));
        EXPECT_EQ(pick_->View(), nullptr);
    }
}

TEST_F(MagnifierPickTest, AClickTakesThePixelUnderThePointer) {
    QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
    MovePointer({7, 93});
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({7, 93}));
    // The click is at the spot of the last move, (3, 3) in the view, yet the colour is that of (7,
    // 93), where the desktop has its pointer.
    QTest::mouseClick(pick_->View(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().first().value<ColorRef>(), ComposeColor(7, 93, (7 * 7 + 93) & 0xFF));
}

TEST_F(MagnifierPickTest, EscAndTheRightButtonCancel) {
    for (const bool useKey : {true, false}) {
        // The Esc round ended its pick; the right button gets a fresh one, with a desktop whose
        // releases start again at zero.
        if (!pick_->View()) {
            SetUp();
        }
        QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
        QSignalSpy cancelled(pick_.get(), &ColorPickSession::Cancelled);
        if (useKey) {
            Key(Qt::Key_Escape);
        } else {
            QTest::mouseClick(pick_->View(), Qt::RightButton, {}, QPoint(3, 3));
        }
        EXPECT_EQ(cancelled.count(), 1);
        EXPECT_EQ(picked.count(), 0);
        EXPECT_EQ(pick_->View(), nullptr);
        EXPECT_EQ(desktop_->releases, 1);
        // An ended pick does not start again.
        pick_->Start();
        EXPECT_EQ(pick_->View(), nullptr);
    }
}

TEST_F(MagnifierPickTest, ThePointerOnTheMagnifierIsReadOnlyOnceTheMagnifierHasMovedAway) {
    const QPoint onTheView = pick_->View()->geometry().center();
    const int grabs = desktop_->grabs;
    pick_->Follow(onTheView);
    // Nothing is read yet: with the view still over that place, the screen would show the
    // magnifier itself. It moves away first, and the read follows from the event loop.
    EXPECT_EQ(desktop_->grabs, grabs);
    EXPECT_FALSE(pick_->View()->frameGeometry().contains(onTheView));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->grabs > grabs; }));
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt(onTheView));
    // A take that comes before that read waits for it.
    QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
    // The view has moved since, so its centre is worked out again to put the pointer on it a
    // second time.
    const QPoint again = pick_->View()->geometry().center();
    pick_->Follow(again);
    Key(Qt::Key_Return);
    // The key came while the read was still due. The pick is reported only when the new pixel is
    // known, so the colour is not that of the previous place.
    EXPECT_EQ(picked.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.count() == 1; }));
    const QRgb expected = MadeUpDesktop::PixelAt(again);
    EXPECT_EQ(picked.first().first().value<ColorRef>(),
              ComposeColor(qRed(expected), qGreen(expected), qBlue(expected)));
}

TEST_F(MagnifierPickTest, TheWheelZoomsAndTheZoomIsKeptForTheNextPick) {
    QSignalSpy changed(pick_.get(), &MagnifierPick::LensChanged);
    const auto wheel = [this](int notches) {
        // One notch of a wheel is 120 units of angle; several notches go into a single event.
        QWheelEvent event(QPointF(3, 3), pick_->View()->mapToGlobal(QPointF(3, 3)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pick_->View(), &event);
    };
    const QSize size = pick_->View()->size();
    wheel(20);
    // Twenty notches stop at the largest block. One notch is two device pixels, hence 22 next, and
    // the smallest is 6.
    EXPECT_EQ(pick_->View()->BlockPixels(), 24);
    EXPECT_EQ(pick_->View()->Span(), 5);
    // The area is read again for the new span, still centred on the pointer.
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({50, 40}));
    wheel(-1);
    EXPECT_EQ(pick_->View()->BlockPixels(), 22);
    wheel(-20);
    EXPECT_EQ(pick_->View()->BlockPixels(), 6);
    EXPECT_EQ(pick_->View()->Span(), 21);
    EXPECT_EQ(pick_->View()->size(), size);
    // The view shows the 21 pixels around the pointer.
    const QRect centre = pick_->View()->CentreBlock();
    // Ten blocks of 6 pixels to the left of the centre is the pixel ten to the left, x = 50 - 10 =
    // 40.
    EXPECT_TRUE(
        Uniform(pick_->View()->Rendered(), centre.translated(-10 * 6, 0), MadeUpDesktop::PixelAt({40, 40})));
    // One report for each wheel event that changed the zoom, whatever its number of notches.
    EXPECT_EQ(changed.count(), 3);
    // Kept as a copy, since the pick is ended before the next one gets it.
    const MagnifierLens kept = pick_->Lens();
    EXPECT_EQ(kept.block, 6);
    Key(Qt::Key_Escape);

    MagnifierPick next(std::make_unique<MadeUpDesktop>(QPoint(50, 40)));
    // Set before Start, so the view opens with this zoom.
    next.SetLens(kept);
    next.Start();
    ASSERT_NE(next.View(), nullptr);
    EXPECT_EQ(next.View()->BlockPixels(), 6);
    next.Abandon();
}

TEST_F(MagnifierPickTest, PlusAndMinusChangeTheSquareAndATakeIsItsMean) {
    QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
    MovePointer({20, 30});
    Key(Qt::Key_Plus);
    EXPECT_EQ(pick_->Lens().sample, 3);
    // The side goes 1, 3, 5, 7 and stops there: the fourth plus changes nothing, and two minuses
    // lead back to 3.
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    EXPECT_EQ(pick_->Lens().sample, 7);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    Key(Qt::Key_Minus);
    EXPECT_EQ(pick_->Lens().sample, 3);
    // The 3 x 3 around (20, 30): red 19..21 and green 29..31 average to the centre's, blue
    // (x * 7 + y) & 0xFF averages to 7 * 20 + 30 as well.
    Key(Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    // Blue runs from 162 to 178 in this square, so none of its values wraps at 256 and the mean is
    // the centre's.
    EXPECT_EQ(picked.first().first().value<ColorRef>(), ComposeColor(20, 30, 170));

    // The new pick starts with a square of one pixel again, so a single key makes it 3 x 3.
    SetUp();
    QSignalSpy cornerPick(pick_.get(), &ColorPickSession::Picked);
    MovePointer({0, 0});
    // The equals key works as plus does, for keyboards where plus needs Shift.
    Key(Qt::Key_Equal);
    // At the screen's corner only the 2 x 2 on it count: red 0..1, green 0..1, blue 0, 7, 1, 8.
    Key(Qt::Key_Return);
    ASSERT_EQ(cornerPick.count(), 1);
    // Red and green are 2 / 4, rounded up to 1, and blue is 16 / 4 = 4.
    EXPECT_EQ(cornerPick.first().first().value<ColorRef>(), ComposeColor(1, 1, 4));
}

TEST_F(MagnifierPickTest, OffTheDesktopTheViewShowsNoScreen) {
    MovePointer({0, 0});
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({0, 0}));
    const QImage& shown = pick_->View()->Rendered();
    const QRect centre = pick_->View()->CentreBlock();
    // Six pixels up and left of the centre block is the middle of the block diagonally before it,
    // which stands for (-1, -1), just off the desktop.
    EXPECT_EQ(shown.pixel(centre.topLeft() - QPoint(6, 6)), kOffScreenPixel);
}

// One desktop to choose for: the name of the Qt platform plugin, the type of the login session,
// and whether the portal answers on the bus.
struct MethodCase {
    const char* platform;
    const char* session;
    bool portalOnBus;
    PickMethod method;
};

TEST(ChoosePickMethod, OurMagnifierWhereTheScreenCanBeReadTheDesktopPortalElsewhere) {
    // A platform name that starts with wayland leads to the portal whatever else is set. The
    // session type and the bus matter only for xcb: offscreen gets the magnifier even in a Wayland
    // session with a portal.
    const MethodCase cases[] = {
        {"xcb", "x11", true, PickMethod::Magnifier},
        {"xcb", "", false, PickMethod::Magnifier},
        {"wayland", "wayland", true, PickMethod::Portal},
        // No portal on Wayland is still the portal's way: it says it cannot be done.
        {"wayland", "wayland", false, PickMethod::Portal},
        {"wayland-egl", "", false, PickMethod::Portal},
        // XWayland sees no native Wayland window's pixels: the portal where there is one.
        {"xcb", "wayland", true, PickMethod::Portal},
        {"xcb", "wayland", false, PickMethod::Magnifier},
        {"offscreen", "wayland", true, PickMethod::Magnifier},
    };
    for (const MethodCase& c : cases) {
        EXPECT_EQ(
            ChoosePickMethod(QString::fromLatin1(c.platform), QString::fromLatin1(c.session), c.portalOnBus),
            c.method)
            << c.platform << " " << c.session << " " << c.portalOnBus;
    }
}

} // namespace
} // namespace ambrel::test
