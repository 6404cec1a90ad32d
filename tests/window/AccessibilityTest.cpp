// What a screen reader hears of the main window: the names and values of the controls that show or take the
// colour, following each change, and the order in which Tab walks the controls.
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "controls/skin/CSkinButton.h"
#include "tests/support/FormFixture.h"
#include "window/TabStrip.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTabBar>
#include <QWindow>
#include <vector>

namespace ambrel::test {
namespace {

// A widget without an accessible interface yields an empty name, so the comparison fails with a
// readable message instead of a null dereference.
QString NameOf(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Without a value interface the result is an invalid QVariant, which toInt() turns into 0. A test
// that expects 0 therefore has to check the interface itself, as the gradient test does.
QVariant ValueOf(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleValueInterface* value = iface != nullptr ? iface->valueInterface() : nullptr;
    return value != nullptr ? value->currentValue() : QVariant();
}

using WindowAccessibilityTest = FormTest;

TEST_F(WindowAccessibilityTest, ChannelControlsAreNamedAndSwatchesSayWhatTheyShow) {
    const char* const names[] = {"Красный", "Зелёный", "Синий"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(NameOf(ui().slClr[i]), QString::fromUtf8(names[i]));
        EXPECT_EQ(NameOf(ui().txtClr[i]), QString::fromUtf8(names[i]));
    }
    EXPECT_EQ(NameOf(ui().slX), QStringLiteral("Яркость"));
    EXPECT_EQ(NameOf(ui().txtX), QStringLiteral("Яркость"));

    // The values are the slider positions for red, green, blue and brightness. The swatches and
    // the colour name hold the channels after brightness, and a null brightness leaves its box
    // alone.
    struct Case {
        ColorRef colour;
        const char* brightness;
        std::array<int, 4> values;
        std::array<const char*, 3> swatches;
        const char* colourName;
        const char* result;
    };
    const Case cases[] = {
        {Rgb(200, 100, 50),
         nullptr,
         {200, 100, 50, 0},
         {"Красный: 200", "Зелёный: 100", "Синий: 50"},
         "Цвет: #C86432",
         "RGB(200,100,50)="},
        // The channel swatches and the colour show the channels after the brightness.
        {Rgb(200, 100, 50),
         "+70",
         {200, 100, 50, 70},
         {"Красный: 255", "Зелёный: 170", "Синий: 120"},
         "Цвет: #FFAA78",
         "RGB(255,170,120)="},
        {Rgb(0, 0, 0),
         nullptr,
         {0, 0, 0, 0},
         {"Красный: 0", "Зелёный: 0", "Синий: 0"},
         "Цвет: #000000",
         "RGB(0,0,0)="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colourName);
        // Typing a colour also puts the brightness back to 0, which the last case relies on: it
        // follows one with +70 and expects 0. In that middle case 200 + 70 is capped at 255, while
        // 100 and 50 become 170 and 120, hence #FFAA78.
        TypeColour(c.colour);
        if (c.brightness != nullptr) {
            TypeInto(ui().txtX, QString::fromLatin1(c.brightness));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(ValueOf(ui().slClr[i]).toInt(), c.values[i]);
            EXPECT_EQ(NameOf(ui().Clr[i]), QString::fromUtf8(c.swatches[i]));
        }
        EXPECT_EQ(ValueOf(ui().slX).toInt(), c.values[3]);
        EXPECT_EQ(NameOf(ui().ClrX), QString::fromUtf8(c.colourName));
        // The preview's name goes on after the comma, so only its beginning is compared.
        EXPECT_TRUE(NameOf(ui().picColor).startsWith(QString::fromUtf8(c.colourName) + QLatin1Char(',')))
            << NameOf(ui().picColor).toStdString();
        EXPECT_EQ(NameOf(ui().txtMain), QString::fromUtf8(c.result));
        // The result box is announced by the text of the label in front of it, so the two must
        // change together.
        EXPECT_EQ(NameOf(ui().txtMain), ui().lblRGB->text());
    }
}

// Each system colour's swatch bears the text of the label beside it.
TEST_F(WindowAccessibilityTest, SystemSwatchesBearTheirLabels) {
    form().EnsureSystemPage();
    std::vector<QString> names;
    for (CBox* swatch : ui().Sys) {
        const QRect box = swatch->geometry();
        const QLabel* beside = nullptr;
        for (QLabel* label : ui().lblSys) {
            const QRect at = label->geometry();
            // Labels are paired with swatches by position, not by index: the centres may differ by
            // at most 4 pixels in height, the label must start right of the swatch, and the
            // nearest such label wins. In a row with several columns this keeps a label of a later
            // column from being taken.
            const bool sameRow = std::abs(at.center().y() - box.center().y()) <= 4;
            if (sameRow && at.left() > box.right() && (beside == nullptr || at.left() < beside->x())) {
                beside = label;
            }
        }
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(NameOf(swatch), beside->text());
        names.push_back(NameOf(swatch));
    }
    // std::unique only finds neighbouring duplicates, so the names are sorted first. An unchanged
    // end means that no two swatches share a name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(NameOf(ui().Sys[1]), QStringLiteral("Desktop"));
}

TEST_F(WindowAccessibilityTest, GradientBarReportsTheStepWhileDragging) {
    PictureBox* bar = ui().picGrad;
    EXPECT_EQ(NameOf(bar), QStringLiteral("Градиент"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(iface->valueInterface()->maximumValue().toInt(), 255);

    // The events go to the native window in form coordinates, so Qt itself routes them. Once the
    // press has landed on the bar, Qt keeps sending it the moves, even those at x 400 and -20,
    // which the bar must hold to 255 and 0.
    QWindow* window = form().windowHandle();
    const auto onBar = [&](int x) { return bar->mapTo(&form(), QPoint(x, 9)); };
    QTest::mousePress(window, Qt::LeftButton, {}, onBar(30));
    EXPECT_EQ(ValueOf(bar).toInt(), 30);
    for (const int x : {200, 400, -20, 100}) {
        QTest::mouseMove(window, onBar(x));
        EXPECT_EQ(ValueOf(bar).toInt(), std::clamp(x, 0, 255)) << x;
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, onBar(100));
    EXPECT_EQ(ValueOf(bar).toInt(), 100);
    // The other picture boxes stay plain.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().picColor)->valueInterface(), nullptr);
}

// SetColor writes to the end pressed last. The right end is coloured first and the left one
// second, so the left is still chosen when the descriptions are read; 18, 52, 86 is 12, 34, 56 in
// hexadecimal.
TEST_F(WindowAccessibilityTest, GradientEndsSayTheirColourAndWhichIsChosen) {
    QTest::mousePress(ui().picGradClr[1], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(form().SetColor(Rgb(255, 255, 255), true, true));
    QTest::mousePress(ui().picGradClr[0], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(form().SetColor(Rgb(18, 52, 86), true, true));
    EXPECT_EQ(NameOf(ui().picGradClr[0]), QStringLiteral("Левый конец градиента: #123456"));
    EXPECT_EQ(NameOf(ui().picGradClr[1]), QStringLiteral("Правый конец градиента: #FFFFFF"));
    EXPECT_EQ(ui().picGradClr[0]->accessibleDescription(), QStringLiteral("выбран"));
    EXPECT_EQ(ui().picGradClr[1]->accessibleDescription(), QString());
}

// Tab walks the controls that take input; the radio buttons of a group count once, disabled ones not at all,
// and the controls of a covered page are left out.
TEST_F(WindowAccessibilityTest, TabWalksTheControlsInOrder) {
    QTabBar* bar = ui().Tb->Bar();
    // Notes the focused widget before each Tab, so the first entry is the tab bar itself. The 16
    // steps on the first page are its fifteen stops and the return to the bar, which proves that
    // the chain closes.
    const auto walk = [&](int steps) {
        std::vector<QWidget*> seen;
        bar->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < steps; ++i) {
            seen.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return seen;
    };
    const std::vector<QWidget*> firstPage = {bar,
                                             ui().slClr[0],
                                             ui().txtClr[0],
                                             ui().slClr[1],
                                             ui().txtClr[1],
                                             ui().slClr[2],
                                             ui().txtClr[2],
                                             ui().slX,
                                             ui().txtX,
                                             ui().optDecHex[0],
                                             ui().txtMain,
                                             ui().cbSelect,
                                             ui().cbCopy,
                                             ui().cbExit,
                                             ui().cbAbout,
                                             bar};
    EXPECT_EQ(walk(16), firstPage);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // Compared with the first page, the sliders and boxes for channels and brightness drop out,
    // and Tab goes from the bar straight to the chosen format button.
    const std::vector<QWidget*> secondPage = {bar, ui().optDecHex[0], ui().txtMain, ui().cbSelect};
    EXPECT_EQ(walk(4), secondPage);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(walk(3), std::vector<QWidget*>({bar, ui().slClr[0], ui().txtClr[0]}));

    // With the hexadecimal format the byte order is reached as well.
    Choose(ui().optDecHex[1]);
    // Entries 0 to 8 are the bar, the six channel controls and the two for brightness, so the part
    // that differs starts at 9. Here the second format button stands for its group, and the byte
    // order, now enabled, comes between it and the result box.
    const std::vector<QWidget*> hexWalk = walk(12);
    const std::vector<QWidget*> hex = {ui().optDecHex[1], ui().optHex[0], ui().txtMain};
    EXPECT_EQ(std::vector<QWidget*>(hexWalk.begin() + 9, hexWalk.end()), hex);
}

} // namespace
} // namespace ambrel::test
