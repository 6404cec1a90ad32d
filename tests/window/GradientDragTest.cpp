// The marker drag on the gradient bar through real mouse events on the window: the colour under the marker,
// the pinning to the bar's columns, the hidden pointer, the release that reshapes the blend, a drag that
// loses the mouse, and the presses on the two end swatches.
#include "controls/PictureBox.h"
#include "platform/desktop/Pointer.h"
#include "platform/drawing/Resources.h"
#include "tests/support/FormFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <optional>

namespace ambrel::test {
namespace {

constexpr ColorRef kSeeThrough = 0x0000FF;

bool PointerHidden() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::BlankCursor;
}

// Runs a check on the first mouse move that reaches a widget, before any handler sees it.
class FirstMoveProbe final : public QObject {
public:
    FirstMoveProbe(QWidget* widget, std::function<void(const QMouseEvent&)> check)
        : widget_(widget), check_(std::move(check)) {
        widget_->installEventFilter(this);
    }
    ~FirstMoveProbe() override { widget_->removeEventFilter(this); }
    [[nodiscard]] bool Seen() const { return seen_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && !seen_) {
            seen_ = true;
            check_(*static_cast<QMouseEvent*>(event));
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void(const QMouseEvent&)> check_;
    bool seen_ = false;
};

class WindowGradientDragTest : public FormTest {
protected:
    void TearDown() override {
        // Leaves no button held in QTest's own record for the next test.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QTest::mouseRelease(Win(), Qt::LeftButton, {}, OnBar(128));
        }
        EXPECT_FALSE(PointerHidden());
    }

    QWindow* Win() { return form().windowHandle(); }
    QPoint OnBar(int x, int y = 9) { return ui().picGrad->mapTo(&form(), QPoint(x, y)); }
    QPoint BarToGlobal(int x, int y) { return ui().picGrad->mapToGlobal(QPoint(x, y)); }

    void Press(int x, int y = 9, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Win(), button, {}, OnBar(x, y));
    }
    void Move(int x, int y = 9) { QTest::mouseMove(Win(), OnBar(x, y)); }
    void Release(int x, int y = 9, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Win(), button, {}, OnBar(x, y));
    }

    // Left end, then right end, through presses on the swatches; the left end is active afterwards.
    void SetEnds(ColorRef left, ColorRef right) {
        QTest::mousePress(ui().picGradClr[1], Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(form().SetColor(right, true, true));
        QTest::mousePress(ui().picGradClr[0], Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(form().SetColor(left, true, true));
        ASSERT_EQ(state().GradientEnds[0], left);
        ASSERT_EQ(state().GradientEnds[1], right);
        ASSERT_EQ(state().ActiveEnd, 0);
    }

    [[nodiscard]] QImage Bar() const { return ui().picGrad->Image().Image(); }

    // The saved bar with the marker over it at step xc: every pixel of the 256 columns and 16 rows.
    void ExpectMarkerAt(int xc, const QImage& saved) {
        const QImage marker = LoadBitmapResource(102).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(marker.size(), QSize(9, 16));
        const int left = (xc % 2 == 0) ? xc - 4 : xc - 3;
        const Surface& bar = ui().picGrad->Image();
        for (int y = 1; y <= 16; ++y) {
            for (int x = 1; x <= 256; ++x) {
                ColorRef expected = FromQRgb(saved.pixel(x, y));
                const int mx = x - left;
                const int my = y - 1;
                if (mx >= 0 && mx < 9) {
                    const ColorRef m = FromQRgb(marker.pixel(mx, my));
                    if (m != kSeeThrough) {
                        expected = m;
                    }
                }
                ASSERT_EQ(bar.Pixel(x, y), expected) << "step " << xc << " at " << x << "," << y;
            }
        }
    }

    // The blend between the ends, drawn again: column i + 1 of rows 1 to 16 holds step i.
    void ExpectBlend(ColorRef left, ColorRef right) {
        std::uint8_t l[3];
        std::uint8_t r[3];
        SplitColor(left, l[0], l[1], l[2]);
        SplitColor(right, r[0], r[1], r[2]);
        const Surface& bar = ui().picGrad->Image();
        for (int i = 0; i < 256; ++i) {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                c[k] = static_cast<int>(std::nearbyint(l[k] + i * (r[k] - l[k]) / 255.0));
            }
            for (int y = 1; y <= 16; ++y) {
                ASSERT_EQ(bar.Pixel(i + 1, y), Rgb(c[0], c[1], c[2])) << "step " << i << " row " << y;
            }
        }
    }

    // The dotted focus rectangle of an active end: its top line alternates with the inverted colour.
    [[nodiscard]] bool Marked(int end) const {
        const Surface& image = ui().picGradClr[static_cast<std::size_t>(end)]->Image();
        const ColorRef colour = state().GradientEnds[static_cast<std::size_t>(end)];
        int dotted = 0;
        for (int x = 2; x <= 20; ++x) {
            dotted += image.Pixel(x, 2) == (colour ^ 0xEEEEEEu) ? 1 : 0;
        }
        return dotted >= 9;
    }
};

TEST_F(WindowGradientDragTest, DragPicksTheGreyOfTheColumn) {
    SetEnds(Rgb(0, 0, 0), Rgb(255, 255, 255));
    const QImage saved = Bar();
    Press(10);
    EXPECT_TRUE(PointerHidden());
    EXPECT_EQ(state().CurrentColor, Rgb(10, 10, 10));
    struct Case {
        int x;
        int y;
    };
    // Off the bar above and below, the column alone counts.
    const Case cases[] = {{0, 9},   {1, 9},    {2, 3},    {3, 9},   {100, -30},
                          {127, 9}, {128, 48}, {200, 17}, {254, 9}, {255, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        Move(c.x, c.y);
        EXPECT_EQ(state().CurrentColor, Rgb(c.x, c.x, c.x));
        EXPECT_EQ(ui().txtMain->text(), QString::number(Rgb(c.x, c.x, c.x)));
        EXPECT_EQ(ui().slClr[1]->value(), c.x);
        EXPECT_EQ(ui().txtClr[2]->text(), QString::number(c.x));
        ExpectMarkerAt(c.x, saved);
        // The ends and the blend stay as they were at the press.
        EXPECT_EQ(state().GradientEnds[0], 0u);
        EXPECT_EQ(state().GradientEnds[1], 0xFFFFFFu);
        EXPECT_TRUE(PointerHidden());
    }
    Release(255);
    EXPECT_FALSE(PointerHidden());
}

TEST_F(WindowGradientDragTest, BrightnessReturnsToZeroWhilePicking) {
    SetEnds(Rgb(0, 0, 0), Rgb(255, 255, 255));
    TypeInto(ui().txtX, QStringLiteral("-40"));
    ASSERT_EQ(state().Brightness, -40);
    Press(90);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_EQ(ui().slX->value(), 0);
    EXPECT_EQ(state().Channels[0], 90);
    Release(90);
}

TEST_F(WindowGradientDragTest, EndsArePickedExactly) {
    const ColorRef left = Rgb(10, 200, 30);
    const ColorRef right = Rgb(250, 20, 141);
    SetEnds(left, right);
    QCursor::setPos(0, 0);
    Press(0);
    EXPECT_EQ(state().CurrentColor, left);
    Move(255);
    EXPECT_EQ(state().CurrentColor, right);
    Move(128);
    // Beyond the last column the pointer is put back on it, and the move from there picks the right end.
    Move(300);
    EXPECT_EQ(QCursor::pos(), BarToGlobal(255, 0));
    EXPECT_EQ(state().CurrentColor, right);
    Move(-40);
    EXPECT_EQ(QCursor::pos(), BarToGlobal(0, 0));
    EXPECT_EQ(state().CurrentColor, left);
    Release(0);
}

TEST_F(WindowGradientDragTest, PressRightOfTheLastColumnPinsFirstAndDrawsNothing) {
    const ColorRef left = Rgb(60, 0, 0);
    const ColorRef right = Rgb(0, 70, 200);
    SetEnds(left, right);
    for (const int x : {256, 257}) {
        SCOPED_TRACE(x);
        ASSERT_TRUE(form().SetColor(Rgb(1, 2, 3), true, false));
        QCursor::setPos(0, 0);
        const QImage before = Bar();
        // The move that the pinning makes reaches the bar after the press handler: by then nothing is drawn
        // and the colour has not changed.
        FirstMoveProbe probe(ui().picGrad, [&](const QMouseEvent& move) {
            EXPECT_EQ(move.position().toPoint(), QPoint(255, 0));
            EXPECT_EQ(Bar(), before);
            EXPECT_EQ(state().CurrentColor, Rgb(1, 2, 3));
            EXPECT_EQ(QCursor::pos(), BarToGlobal(255, 0));
        });
        Press(x);
        ASSERT_TRUE(probe.Seen());
        EXPECT_EQ(state().CurrentColor, right);
        ExpectMarkerAt(255, before);
        EXPECT_TRUE(PointerHidden());
        Release(255);
    }
}

TEST_F(WindowGradientDragTest, ReleasePutsThePickOnTheActiveEnd) {
    struct Case {
        int activeEnd;
        int x;
        ColorRef left;
        ColorRef right;
    };
    const ColorRef black = Rgb(0, 0, 0);
    const ColorRef white = Rgb(255, 255, 255);
    const Case cases[] = {{0, 100, Rgb(100, 100, 100), white}, {1, 50, black, Rgb(50, 50, 50)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeEnd);
        SetEnds(black, white);
        QTest::mousePress(ui().picGradClr[static_cast<std::size_t>(c.activeEnd)], Qt::LeftButton, {},
                          QPoint(5, 5));
        QCursor::setPos(0, 0);
        Press(c.x - 20);
        Move(c.x);
        Release(c.x);
        EXPECT_FALSE(PointerHidden());
        EXPECT_EQ(QCursor::pos(), BarToGlobal(c.x, 9));
        EXPECT_EQ(state().GradientEnds[0], c.left);
        EXPECT_EQ(state().GradientEnds[1], c.right);
        EXPECT_EQ(state().CurrentColor, Rgb(c.x, c.x, c.x));
        EXPECT_EQ(ui().txtMain->text(), QString::number(Rgb(c.x, c.x, c.x)));
        const Surface& end = ui().picGradClr[static_cast<std::size_t>(c.activeEnd)]->Image();
        EXPECT_EQ(end.Pixel(11, 9), Rgb(c.x, c.x, c.x));
        EXPECT_TRUE(Marked(c.activeEnd));
        EXPECT_FALSE(Marked(1 - c.activeEnd));
        // No marker is left: the blend runs between the new ends.
        ExpectBlend(c.left, c.right);
    }
}

TEST_F(WindowGradientDragTest, ClickingTheInactiveEndMovesTheMarkingOnly) {
    const ColorRef left = Rgb(10, 20, 30);
    const ColorRef right = Rgb(200, 150, 100);
    SetEnds(left, right);
    // The active end follows the brightness: it now holds (35, 45, 55).
    TypeInto(ui().txtX, QStringLiteral("25"));
    const ColorRef shifted = Rgb(35, 45, 55);
    ASSERT_EQ(state().GradientEnds[0], shifted);
    const QImage bar = Bar();
    ASSERT_TRUE(Marked(0));
    // Any button selects an end.
    QTest::mousePress(ui().picGradClr[1], Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(state().ActiveEnd, 1);
    EXPECT_EQ(state().CurrentColor, right);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(state().GradientEnds[0], shifted);
    EXPECT_EQ(state().GradientEnds[1], right);
    EXPECT_EQ(Bar(), bar);

    QTest::mousePress(ui().picGradClr[0], Qt::MiddleButton, {}, QPoint(3, 3));
    EXPECT_EQ(state().ActiveEnd, 0);
    EXPECT_EQ(state().CurrentColor, shifted);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(Bar(), bar);
}

TEST_F(WindowGradientDragTest, ClickingTheActiveEndFoldsTheBrightnessIn) {
    SetEnds(Rgb(100, 50, 0), Rgb(1, 1, 1));
    TypeInto(ui().txtX, QStringLiteral("30"));
    ASSERT_EQ(state().CurrentColor, Rgb(130, 80, 30));
    const QImage bar = Bar();
    QTest::mousePress(ui().picGradClr[0], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(state().BaseChannels[0], 130);
    EXPECT_EQ(state().CurrentColor, Rgb(130, 80, 30));
    EXPECT_EQ(ui().txtClr[1]->text(), QStringLiteral("80"));
    EXPECT_EQ(Bar(), bar);
}

TEST_F(WindowGradientDragTest, OtherButtonsOnTheBarDoNothing) {
    SetEnds(Rgb(0, 0, 0), Rgb(255, 255, 255));
    ASSERT_TRUE(form().SetColor(Rgb(7, 8, 9), true, false));
    const QImage bar = Bar();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(static_cast<int>(button));
        Press(100, 9, button);
        Move(150);
        EXPECT_FALSE(PointerHidden());
        Release(150, 9, button);
        EXPECT_EQ(Bar(), bar);
        EXPECT_EQ(state().CurrentColor, Rgb(7, 8, 9));
        EXPECT_EQ(state().GradientEnds[1], 0xFFFFFFu);
    }
}

TEST_F(WindowGradientDragTest, ALostMouseEndsTheDragAsAReleaseWould) {
    struct Case {
        const char* how;
        std::function<void(Form1&)> lose;
    };
    const Case cases[] = {
        {"another window is activated",
         [](Form1&) {
             QWidget other;
             other.setGeometry(600, 600, 50, 50);
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
        {"the window is hidden", [](Form1& form) { form.hide(); }},
        {"a pop-up takes the mouse and the pointer comes back with the button up",
         [](Form1& form) {
             QMenu menu;
             menu.addAction(QStringLiteral("Item"));
             menu.popup(form.mapToGlobal(QPoint(20, 20)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
             QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
             menu.close();
             QTest::mouseMove(form.windowHandle(), form.Ui().picGrad->mapTo(&form, QPoint(200, 9)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        SetEnds(Rgb(0, 0, 0), Rgb(255, 255, 255));
        Press(60);
        Move(120);
        ASSERT_TRUE(PointerHidden());
        c.lose(form());
        EXPECT_FALSE(PointerHidden());
        EXPECT_EQ(state().GradientEnds[0], Rgb(120, 120, 120));
        ExpectBlend(Rgb(120, 120, 120), Rgb(255, 255, 255));
        // The release that comes late changes nothing more.
        const QImage bar = Bar();
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        Release(200);
        EXPECT_EQ(Bar(), bar);
        EXPECT_EQ(state().CurrentColor, Rgb(120, 120, 120));
        // The next drag hides and shows the pointer once again; step 30 of 120 ... 255 is grey 136.
        Press(30);
        EXPECT_TRUE(PointerHidden());
        Release(30);
        EXPECT_FALSE(PointerHidden());
        EXPECT_EQ(state().GradientEnds[0], Rgb(136, 136, 136));
    }
}

// The display count behind the drag's hidden pointer: hides nest, each show undoes one, and an object that
// goes while the pointer is hidden shows it again.
TEST(WindowPointerDisplayTest, HidesAndShowsStayBalanced) {
    {
        PointerDisplay display;
        EXPECT_EQ(display.ShowCursor(false), -1);
        EXPECT_TRUE(PointerHidden());
        EXPECT_EQ(display.ShowCursor(false), -2);
        EXPECT_EQ(display.ShowCursor(true), -1);
        EXPECT_TRUE(PointerHidden());
        EXPECT_EQ(display.ShowCursor(true), 0);
        EXPECT_FALSE(PointerHidden());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Shown more often than hidden: the next hide only brings the count back to 0.
        EXPECT_EQ(display.ShowCursor(true), 1);
        EXPECT_EQ(display.ShowCursor(false), 0);
        EXPECT_FALSE(PointerHidden());
        EXPECT_EQ(display.ShowCursor(false), -1);
        EXPECT_TRUE(PointerHidden());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace ambrel::test
