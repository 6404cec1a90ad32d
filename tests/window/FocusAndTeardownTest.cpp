// Where the keyboard focus goes when a tab is clicked, and a window that goes away in the middle of a drag.
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "tests/support/FormFixture.h"
#include "window/TabStrip.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTabBar>
#include <QWindow>

namespace ambrel::test {
namespace {

using WindowTabFocusTest = FormTest;

// A click on a tab takes the focus, as the platform's tab strip does: the box being edited loses it and
// rewrites its text, and keys no longer go to a control of the page that is now covered.
TEST_F(WindowTabFocusTest, ClickingATabTakesTheFocusFromTheBoxBeingEdited) {
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* afterLeaving;
    };
    const Case cases[] = {{ui().txtX, "30", "+30"}, {ui().txtClr[1], "", "0"}};
    QTabBar* bar = ui().Tb->Bar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        TypeInto(c.box, QString::fromLatin1(c.typed));
        if (c.box != ui().txtX) {
            // Text pasted with the mouse: the key-release path has not read it.
            c.box->setText(QString::fromLatin1(c.typed));
        }
        ASSERT_TRUE(c.box->hasFocus());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(ui().Tb->SelectedPosition(), 2);
        EXPECT_FALSE(c.box->hasFocus());
        EXPECT_TRUE(bar->hasFocus());
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.afterLeaving));
    }
    // The arrow key moves along the tabs instead of changing a covered box.
    const std::uint8_t red = state().BaseChannels[0];
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(ui().Tb->SelectedPosition(), 1);
    EXPECT_EQ(state().BaseChannels[0], red);
    EXPECT_EQ(state().Brightness, 30);
}

using WindowBoxFocusTest = FormTest;

// Clicking a swatch, the preview or a gradient end takes the focus too: the brightness box rewrites its text.
TEST_F(WindowBoxFocusTest, ClickingAPictureOrColourBoxTakesTheFocusFromTheBoxBeingEdited) {
    QWidget* const targets[] = {ui().picColor, ui().picGradClr[1], ui().ClrX};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        TypeInto(ui().txtX, QStringLiteral("30"));
        ASSERT_TRUE(ui().txtX->hasFocus());
        ASSERT_EQ(ui().txtX->text(), QStringLiteral("30"));
        // The left half of the preview does nothing else; the end swatch and the colour box load a colour.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(target->hasFocus());
        EXPECT_FALSE(ui().txtX->hasFocus());
        EXPECT_TRUE(ui().txtX->text().startsWith(QLatin1Char('+')));
    }
}

bool PointerHidden() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::BlankCursor;
}

// A window destroyed while still shown, with the marker being dragged: the pointer shows again, and the end
// of the drag is not run on a window that is already half gone.
TEST(WindowTeardownTest, AWindowDestroyedDuringADragShowsThePointerAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto form = std::make_unique<Form1>(folder.filePath(QStringLiteral("Ostrel.ini")));
    form->SetProgramEnd([] {});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    const QPoint onBar = form->Ui().picGrad->mapTo(form.get(), QPoint(100, 9));
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, onBar);
    ASSERT_TRUE(PointerHidden());
    form.reset();
    EXPECT_FALSE(PointerHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The button still held in the application's record goes up over another window.
    QWidget other;
    other.resize(50, 50);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

} // namespace
} // namespace ambrel::test
