/*
 * Drives the contrast window through key presses, mouse clicks and the main form, then reads back
 * its colours, spoken labels and suggestions. The window shows one pair of colours taken from the
 * two gradient ends: the active end is the text and the other the background until a swap reverses
 * the roles. Tests that need a known pair set the ends first and open the window afterwards. Data
 * flows both ways: a change on the form must reach the open window, and a clicked suggestion must
 * land in the form's state.
 */
#include "window/ContrastWindow.h"

#include "colour/Contrast.h"
#include "tests/support/FormFixture.h"
#include "window/PairSample.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

namespace ambrel::test {
namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    // Counting starts at construction, so paints delivered earlier are not in the total.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        // False lets the event go on to the widget, which still paints itself while being watched.
        return false;
    }
};

class ContrastWindowTest : public FormTest {
protected:
    // Serves for the first opening and for reopening alike; the wait for exposure lets callers
    // rely on a window that is really on screen.
    ContrastWindow& Open() {
        QTest::keyClick(form().windowHandle(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        ContrastWindow* window = form().ContrastCheck();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    // The gradient's ends as given, the left one active and showing the text.
    void SetEnds(ColorRef left, ColorRef right) {
        // The right end is loaded first because a click on a swatch makes that end active and
        // SetColor writes to the active one. Doing the left end last leaves it active.
        QTest::mouseClick(ui().picGradClr[1], Qt::LeftButton, {}, QPoint(5, 5));
        form().SetColor(right, true, true);
        QTest::mouseClick(ui().picGradClr[0], Qt::LeftButton, {}, QPoint(5, 5));
        form().SetColor(left, true, true);
    }

    // Every accessible name of the window's labels and samples.
    static QStringList SpokenLabels(const ContrastWindow& window) {
        QStringList names;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            const bool shown = qobject_cast<const QLabel*>(widget) != nullptr ||
                               qobject_cast<const PairSample*>(widget) != nullptr;
            // Visibility is asked relative to the window, so a hidden label is left out even
            // though findChildren still returns it.
            if (shown && widget->isVisibleTo(&window) && !widget->accessibleName().isEmpty()) {
                names.append(widget->accessibleName());
            }
        }
        return names;
    }
};

TEST_F(ContrastWindowTest, TheMenuItemAndTheShortcutOpenOneWindowBesideTheMainWindow) {
    const QList<QAction*> items = form().ContextMenu().Menu().actions();
    const auto item = std::find_if(items.begin(), items.end(),
                                   [](const QAction* a) { return a->text() == QStringLiteral("Контраст…"); });
    ASSERT_NE(item, items.end());
    EXPECT_EQ((*item)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));

    ContrastWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Контраст"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    // Being non-modal matters to the later tests, which click swatches and move sliders on the
    // form while this window is open.
    EXPECT_FALSE(window.isModal());
    // Beside the main window where the screen has room, and never past the screen's edge.
    const QRect screen = form().screen()->availableGeometry();
    if (form().frameGeometry().right() + window.frameGeometry().width() < screen.right()) {
        EXPECT_GT(window.frameGeometry().left(), form().frameGeometry().right());
    }
    EXPECT_TRUE(screen.contains(window.frameGeometry().topLeft()));
    (*item)->trigger();
    // Triggering the menu item while the window is already open must not create a second one.
    EXPECT_EQ(form().findChildren<ContrastWindow*>().size(), 1);

    // Esc closes it; opened again it is where it was left.
    window.move(window.pos() + QPoint(30, 40));
    // The position is read back after the move, so the later comparison uses what the window
    // reports rather than what was requested.
    const QPoint place = window.pos();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(window.pos(), place);
    // The close box closes it too, and the main window stays.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(ends(), 0);
}

TEST_F(ContrastWindowTest, TheActiveEndIsTheTextAndEveryValueIsSpoken) {
    // This grey on white gives about 4.54 to 1. That passes 4.5 (AA normal, AAA large) and 3 (AA
    // large, interface elements) but misses 7 (AAA normal), so exactly one verdict below is a no.
    SetEnds(Rgb(0x76, 0x76, 0x76), Rgb(255, 255, 255));
    const ContrastWindow& window = Open();
    EXPECT_EQ(window.TextColour(), Rgb(0x76, 0x76, 0x76));
    EXPECT_EQ(window.BackgroundColour(), Rgb(255, 255, 255));
    EXPECT_EQ(window.RatioAccessibleText(), QStringLiteral("Контраст 4,54 к 1"));
    const QStringList spoken = SpokenLabels(window);
    for (const char* expected :
         {"AA для обычного текста: да", "AA для крупного текста: да", "AAA для обычного текста: нет",
          "AAA для крупного текста: да", "Не текст: элементы интерфейса: да", "Текст: #767676",
          "Фон: #ffffff", "Протанопия: контраст 4,54 к 1", "Ахроматопсия: контраст 4,54 к 1",
          "Образец: текст #767676 на фоне #ffffff", "Ахроматопсия: текст #767676 на фоне #ffffff"}) {
        EXPECT_TRUE(spoken.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << spoken.join('\n').toStdString();
    }
    EXPECT_EQ(window.SuggestionButton(1).accessibleName(),
              QStringLiteral("Подсказка, AAA для обычного текста: #595959, контраст 7,00 к 1"));

    // The other end made active takes the text.
    QTest::mouseClick(ui().picGradClr[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window.TextColour(), Rgb(255, 255, 255));
    EXPECT_EQ(window.BackgroundColour(), Rgb(0x76, 0x76, 0x76));
}

TEST_F(ContrastWindowTest, APairChangeRepaintsOnceAndAnUnchangedPairNotAtAll) {
    SetEnds(Rgb(0x77, 0x77, 0x77), Rgb(255, 255, 255));
    ContrastWindow& window = Open();
    // Delivers the paints still pending from the opening, which would otherwise be counted as
    // repaints.
    QCoreApplication::processEvents();
    auto* sample = window.findChildren<PairSample*>().first();
    PaintCounter paints(*sample);

    // One key step raises red from 0x77 to 0x78 and leaves green and blue alone, the smallest
    // change of the pair.
    PressKeys(ui().slClr[0], Qt::Key_Right, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.TextColour(), Rgb(0x78, 0x77, 0x77));
    EXPECT_EQ(paints.count, 1);

    // The same colour again, and a refresh that leaves the ends alone.
    form().SetColor(Rgb(0x78, 0x77, 0x77), true, true);
    form().UpdateColor(false, false);
    QCoreApplication::processEvents();
    // The count is cumulative, so 1 here means that nothing was painted since the previous check.
    EXPECT_EQ(paints.count, 1);
}

TEST_F(ContrastWindowTest, ASuggestionClickedLandsOnTheActiveEnd) {
    SetEnds(Rgb(0x77, 0x77, 0x77), Rgb(255, 255, 255));
    // Brightness is added to the active end: 0x77 + 3 makes each channel 0x7A, about 4.29 to 1 on
    // white and so below 4.5. The non-zero value also makes the later check for brightness 0
    // meaningful.
    TypeInto(ui().txtX, QStringLiteral("+3"));
    LeaveWithTab(ui().txtX);
    ContrastWindow& window = Open();
    ASSERT_FALSE(Passes(ContrastHundredths(window.TextColour(), window.BackgroundColour()),
                        ContrastCriterion::AaNormal));
    const std::optional<ColorRef> suggestion = window.Suggestion(0);
    ASSERT_TRUE(suggestion);
    QTest::mouseClick(&window.SuggestionButton(0), Qt::LeftButton);
    EXPECT_EQ(state().CurrentColor, *suggestion);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(state().ActiveEnd, 0);
    EXPECT_EQ(state().GradientEnds[0], *suggestion);
    EXPECT_EQ(state().GradientEnds[1], Rgb(255, 255, 255));
    EXPECT_EQ(window.TextColour(), *suggestion);
    EXPECT_TRUE(Passes(ContrastHundredths(window.TextColour(), window.BackgroundColour()),
                       ContrastCriterion::AaNormal));
}

TEST_F(ContrastWindowTest, SwapChangesTheRolesAndASuggestionThenLandsOnTheTextsEnd) {
    SetEnds(Rgb(255, 255, 255), Rgb(0x80, 0x40, 0x40));
    ContrastWindow& window = Open();
    QTest::mouseClick(&window.SwapButton(), Qt::LeftButton);
    EXPECT_EQ(window.TextColour(), Rgb(0x80, 0x40, 0x40));
    EXPECT_EQ(window.BackgroundColour(), Rgb(255, 255, 255));
    // The swap exchanges roles only; the gradient ends keep their colours and places.
    EXPECT_EQ(state().GradientEnds[0], Rgb(255, 255, 255));
    EXPECT_EQ(state().GradientEnds[1], Rgb(0x80, 0x40, 0x40));

    const std::optional<ColorRef> suggestion = window.Suggestion(1);
    ASSERT_TRUE(suggestion);
    QTest::mouseClick(&window.SuggestionButton(1), Qt::LeftButton);
    // The text's end, the right one, became active and took the colour; the background stayed.
    EXPECT_EQ(state().ActiveEnd, 1);
    EXPECT_EQ(state().GradientEnds[1], *suggestion);
    EXPECT_EQ(state().GradientEnds[0], Rgb(255, 255, 255));
    EXPECT_EQ(window.TextColour(), *suggestion);
    EXPECT_EQ(window.BackgroundColour(), Rgb(255, 255, 255));
}

TEST_F(ContrastWindowTest, TabReachesTheSwapAndTheSuggestionsAndNoneIsSaidWhereNonePasses) {
    // Text and background start equal. Against this grey, black reaches about 4.69 to 1 and white
    // about 4.48, so only a dark text can pass 4.5 and no lightness reaches 7.
    SetEnds(Rgb(0x77, 0x77, 0x77), Rgb(0x77, 0x77, 0x77));
    ContrastWindow& window = Open();
    // On a mid grey 4.5:1 is in reach, 7:1 is not.
    EXPECT_TRUE(window.Suggestion(0));
    EXPECT_FALSE(window.Suggestion(1));
    EXPECT_FALSE(window.SuggestionButton(1).isVisible());
    EXPECT_TRUE(SpokenLabels(window).contains(
        QStringLiteral("AAA для обычного текста: ни одна светлота не проходит")));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.SwapButton().setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    // With two focus stops the four rounds record swap, suggestion, swap, suggestion. The focus is
    // noted before Tab is pressed, so index 0 is the starting button and index 2 the return to it.
    for (int i = 0; i < 4; ++i) {
        reached.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(reached.contains(&window.SwapButton()));
    EXPECT_TRUE(reached.contains(&window.SuggestionButton(0)));
    // Round the window and back: nothing else takes the focus.
    EXPECT_EQ(reached[2], &window.SwapButton());
}

} // namespace
} // namespace ambrel::test
