// The preview's context menu and Ctrl+Shift+P start a pick from the screen; what it takes is loaded like the
// colour dialog's choice, a cancel changes nothing, and a pick that cannot be done says why.
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "tests/support/FormFixture.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>

namespace ambrel::test {
namespace {

// A pick that does what the test tells it to, once started.
class ScriptedPick final : public ColorPickSession {
public:
    ScriptedPick(int& starts, int& abandons) : starts_(starts), abandons_(abandons) {}
    void Start() override { ++starts_; }
    void Abandon() override { ++abandons_; }
    void Pick(ColorRef colour) { emit Picked(colour); }
    void Cancel() { emit Cancelled(); }
    void Fail(const QString& message) { emit Failed(message); }

private:
    int& starts_;
    int& abandons_;
};

class ScreenPickTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form().SetScreenPicker([this] {
            auto pick = std::make_unique<ScriptedPick>(starts_, abandons_);
            last_ = pick.get();
            return pick;
        });
    }

    void PressShortcut() {
        QTest::keyClick(form().windowHandle(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // A right click on the preview, the way the window system delivers it; the menu that opens.
    QMenu* RightClickPreview(QPoint at = {20, 20}) {
        PictureBox* preview = ui().picColor;
        QTest::mouseClick(form().windowHandle(), Qt::RightButton, {}, preview->mapTo(&form(), at));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        }
        return menu;
    }

    // What a loaded colour changes.
    void ExpectShown(ColorRef colour) {
        EXPECT_EQ(state().CurrentColor, colour);
        EXPECT_EQ(state().Brightness, 0);
        EXPECT_EQ(state().GradientEnds[state().ActiveEnd], colour);
        EXPECT_EQ(ui().ClrX->BackColor(), colour);
        EXPECT_EQ(ui().txtMain->text(), QString::number(colour));
        EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    }

    int starts_ = 0;
    int abandons_ = 0;
    ScriptedPick* last_ = nullptr;
};

TEST_F(ScreenPickTest, MenuOpensOnARightClickWithThePickFirst) {
    QMenu* menu = RightClickPreview();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* first = menu->actions().first();
    EXPECT_EQ(first->text(), QStringLiteral("Взять цвет с экрана"));
    EXPECT_EQ(first->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_EQ(starts_, 0);
    // Chosen with the keyboard, as a person would: the first item is the current one when it opens.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ScreenPickTest, TheLeftClickOnThePreviewKeepsItsOwnMeaning) {
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {},
                      ui().picColor->mapTo(&form(), QPoint(20, 20)));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(starts_, 0);
}

TEST_F(ScreenPickTest, ShortcutPicksAndTheColourIsLoadedLikeTheDialogs) {
    // A brightness offset and the right end active, so a load that skipped SetColor would show.
    TypeColour(Rgb(10, 20, 30));
    QTest::mouseClick(ui().picGradClr[1], Qt::LeftButton, {}, QPoint(5, 5));
    TypeInto(ui().txtX, QStringLiteral("-20"));
    LeaveWithTab(ui().txtX);
    ASSERT_EQ(state().Brightness, -20);
    ASSERT_EQ(state().ActiveEnd, 1);

    PressShortcut();
    ASSERT_EQ(starts_, 1);
    ASSERT_TRUE(form().IsPicking());
    // A second start while one runs gives the first up and starts anew.
    PressShortcut();
    EXPECT_EQ(abandons_, 1);
    EXPECT_EQ(starts_, 2);
    ASSERT_TRUE(form().IsPicking());

    last_->Pick(Rgb(0x13, 0x57, 0x9B));
    ExpectShown(Rgb(0x13, 0x57, 0x9B));
    EXPECT_EQ(state().BaseChannels, (std::array<std::uint8_t, 3>{0x13, 0x57, 0x9B}));
    EXPECT_EQ(ui().slClr[2]->value(), 0x9B);
    EXPECT_FALSE(form().IsPicking());
    PressShortcut();
    EXPECT_EQ(starts_, 3);
    // An ended pick is not abandoned.
    EXPECT_EQ(abandons_, 1);
}

TEST_F(ScreenPickTest, TheShortcutWorksWhereverTheFocusIs) {
    TypeColour(Rgb(1, 2, 3));
    const QString text = ui().txtMain->text();
    for (QWidget* focus : {static_cast<QWidget*>(ui().txtMain), static_cast<QWidget*>(ui().slClr[1]),
                           static_cast<QWidget*>(ui().txtClr[0])}) {
        focus->setFocus(Qt::MouseFocusReason);
        const int before = starts_;
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(starts_, before + 1) << focus->metaObject()->className();
        last_->Cancel();
    }
    EXPECT_EQ(ui().txtMain->text(), text);
    EXPECT_EQ(ui().slClr[1]->value(), 2);
}

TEST_F(ScreenPickTest, CancelChangesNothing) {
    TypeColour(Rgb(200, 100, 50));
    const ColorRef before = state().CurrentColor;
    const QString text = ui().txtMain->text();
    const QImage bar = ui().picGrad->Image().Image();
    PressShortcut();
    ASSERT_EQ(starts_, 1);
    last_->Cancel();
    EXPECT_EQ(state().CurrentColor, before);
    EXPECT_EQ(ui().txtMain->text(), text);
    EXPECT_EQ(ui().picGrad->Image().Image(), bar);
    EXPECT_FALSE(form().IsPicking());
}

TEST_F(ScreenPickTest, APickThatCannotBeDoneSaysWhy) {
    const ColorRef before = state().CurrentColor;
    PressShortcut();
    last_->Fail(QStringLiteral("Нельзя."));
    auto* box = form().findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Нельзя."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Взять цвет с экрана"));
    EXPECT_EQ(state().CurrentColor, before);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(ScreenPickTest, AnItemIsOneLine) {
    bool ran = false;
    // Other features have their items too; the new one comes last.
    const qsizetype before = form().ContextMenu().Menu().actions().size();
    form().ContextMenu().AddItem(QStringLiteral("Ещё"), [&ran] { ran = true; });
    QMenu* menu = RightClickPreview();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), before + 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Взять цвет с экрана"));
    menu->actions().last()->trigger();
    EXPECT_TRUE(ran);
    menu->close();
}

} // namespace
} // namespace ambrel::test
