// The magnifier's picture, where it goes beside the pointer, and a pick driven by keys and clicks over a
// desktop whose pixels the test makes up.
#include "controls/pick/Magnifier.h"

#include "controls/pick/MagnifierPick.h"
#include "controls/pick/ScreenColorPick.h"
#include "tests/support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ambrel::test {
namespace {

// Every pixel of the area has the colour.
bool Uniform(const QImage& image, const QRect& area, QRgb colour) {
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
    QImage area(Magnifier::kSpan, Magnifier::kSpan, QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            area.setPixel(x, y, qRgb(x * 20, y * 20, 7));
        }
    }
    area.setPixel(5, 5, qRgb(250, 240, 230));
    return area;
}

struct RatioCase {
    qreal ratio;
    int block;
};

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
    EXPECT_TRUE(Uniform(shown, QRect(centre.right() + 1, centre.top(), 1, block), qRgb(0, 0, 0)));
    // No smoothing: every other block is one colour, its pixel's, inside the frame's reach.
    const QPoint origin = centre.topLeft() - QPoint(5 * block, 5 * block);
    for (const QPoint pixel : {QPoint(0, 0), QPoint(10, 10), QPoint(3, 7), QPoint(4, 5), QPoint(10, 0)}) {
        const QRect area(origin + pixel * block, QSize(block, block));
        EXPECT_TRUE(Uniform(shown, area.adjusted(1, 1, -1, -1), Pattern().pixel(pixel)))
            << "block " << pixel.x() << ", " << pixel.y();
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), shown.size()).contains(QRect(origin, QSize(11 * block, 11 * block))));
}

// Named after the ratio, "Ratio1_5" for 1.5.
INSTANTIATE_TEST_SUITE_P(Ratios, MagnifierPicture,
                         ::testing::Values(RatioCase{1, 12}, RatioCase{1.5, 18}, RatioCase{2, 24},
                                           RatioCase{0.5, 11}),
                         [](const ::testing::TestParamInfo<RatioCase>& row) {
                             return "Ratio" +
                                    QString::number(row.param.ratio).replace('.', '_').toStdString();
                         });

TEST(MagnifierPictureDark, ADarkCentreGetsAWhiteFrame) {
    Magnifier view;
    QImage area(Magnifier::kSpan, Magnifier::kSpan, QImage::Format_RGB32);
    area.fill(qRgb(19, 87, 155));
    view.SetArea(area);
    const QRect centre = view.CentreBlock();
    EXPECT_EQ(view.Rendered().pixel(centre.topLeft() - QPoint(1, 0)), qRgb(255, 255, 255));
    EXPECT_TRUE(Uniform(view.Rendered(), centre, qRgb(19, 87, 155)));
}

struct PlaceCase {
    const char* where;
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
    std::string name;
    bool wordStart = true;
    for (const char* c = row.param.where; *c != '\0'; ++c) {
        if (*c == ' ') {
            wordStart = true;
        } else if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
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
    if (c.screen.width() >= size.width() && c.screen.height() >= size.height()) {
        EXPECT_TRUE(c.screen.contains(QRect(place, size))) << c.where;
    }
}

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

    static QRgb PixelAt(QPoint p) { return qRgb(p.x(), p.y(), (p.x() * 7 + p.y()) & 0xFF); }

    QPoint PointerPosition() override { return pointer_; }
    bool MovePointer(const QPoint& device) override {
        pointer_ = device;
        return true;
    }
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
        desktop_ = desktop.get();
        pick_ = std::make_unique<MagnifierPick>(std::move(desktop));
        pick_->Start();
        ASSERT_NE(pick_->View(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return desktop_->captures == 1; }));
    }

    // The pointer goes there on the made-up desktop, and the view hears of it. Qt drops a move to the spot
    // the last one went to: of two moves to different spots, the first always arrives.
    void MovePointer(QPoint device) {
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
    EXPECT_EQ(desktop_->pointer_, QPoint(52, 39));
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pick_->Aim(), QPoint(42, 49));
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({42, 49}));
    Key(Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    const QRgb expected = MadeUpDesktop::PixelAt({42, 49});
    EXPECT_EQ(picked.first().first().value<ColorRef>(),
              ComposeColor(qRed(expected), qGreen(expected), qBlue(expected)));
    EXPECT_EQ(pick_->View(), nullptr);
    EXPECT_EQ(desktop_->releases, 1);
}

// The keypad's Enter and Space take the pixel under the pointer as Return does.
TEST_F(MagnifierPickTest, KeypadEnterAndSpaceTakeAsWell) {
    for (const Qt::Key key : {Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        if (!pick_->View()) {
            SetUp();
        }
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
    QTest::mouseClick(pick_->View(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().first().value<ColorRef>(), ComposeColor(7, 93, (7 * 7 + 93) & 0xFF));
}

TEST_F(MagnifierPickTest, EscAndTheRightButtonCancel) {
    for (const bool useKey : {true, false}) {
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
    EXPECT_EQ(desktop_->grabs, grabs);
    EXPECT_FALSE(pick_->View()->frameGeometry().contains(onTheView));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->grabs > grabs; }));
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt(onTheView));
    // A take that comes before that read waits for it.
    QSignalSpy picked(pick_.get(), &ColorPickSession::Picked);
    const QPoint again = pick_->View()->geometry().center();
    pick_->Follow(again);
    Key(Qt::Key_Return);
    EXPECT_EQ(picked.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.count() == 1; }));
    const QRgb expected = MadeUpDesktop::PixelAt(again);
    EXPECT_EQ(picked.first().first().value<ColorRef>(),
              ComposeColor(qRed(expected), qGreen(expected), qBlue(expected)));
}

TEST_F(MagnifierPickTest, OffTheDesktopTheViewShowsNoScreen) {
    MovePointer({0, 0});
    EXPECT_EQ(pick_->View()->CentrePixel(), MadeUpDesktop::PixelAt({0, 0}));
    const QImage& shown = pick_->View()->Rendered();
    const QRect centre = pick_->View()->CentreBlock();
    EXPECT_EQ(shown.pixel(centre.topLeft() - QPoint(6, 6)), kOffScreenPixel);
}

struct MethodCase {
    const char* platform;
    const char* session;
    bool portalOnBus;
    PickMethod method;
};

TEST(ChoosePickMethod, OurMagnifierWhereTheScreenCanBeReadTheDesktopPortalElsewhere) {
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
