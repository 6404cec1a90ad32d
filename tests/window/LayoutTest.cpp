// Every control at its place and size, with its settings; the two stacked pages; the system-colour grid.
#include "controls/CBox.h"
#include "controls/CLine.h"
#include "controls/CSkinButton.h"
#include "controls/PictureBox.h"
#include "platform/SystemColors.h"
#include "tests/support/FormFixture.h"
#include "window/TabStrip.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <set>

namespace ambrel::test {
namespace {

using WindowLayoutTest = FormTest;

struct Place {
    const char* name;
    const QWidget* widget;
    QRect expected; // pixels in the window's client area at 96 dpi
};

QRect InWindow(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

TEST_F(WindowLayoutTest, ControlsStandAtTheirPlaces) {
    const auto& u = ui();
    const Place places[] = {
        {"Tb", u.Tb, {3, 6, 451, 238}},
        {"picTb(0)", u.picTb[0], {9, 30, 436, 205}},
        {"Frame1", u.Frame1, {9, 30, 436, 205}},
        {"Image1(0)", u.Image1[0], {18, 51, 15, 15}},
        {"slClr(0)", u.slClr[0], {39, 45, 259, 31}},
        {"txtClr(0)", u.txtClr[0], {303, 51, 49, 22}},
        {"Clr(0)", u.Clr[0], {366, 48, 67, 28}},
        {"Image1(1)", u.Image1[1], {18, 87, 15, 15}},
        {"slClr(1)", u.slClr[1], {39, 81, 259, 31}},
        {"txtClr(1)", u.txtClr[1], {303, 87, 49, 22}},
        {"Clr(1)", u.Clr[1], {366, 84, 67, 28}},
        {"Image1(2)", u.Image1[2], {18, 123, 15, 15}},
        {"slClr(2)", u.slClr[2], {39, 117, 259, 31}},
        {"txtClr(2)", u.txtClr[2], {303, 123, 49, 22}},
        {"Clr(2)", u.Clr[2], {366, 120, 67, 28}},
        {"CLine1", u.CLine1, {21, 164, 412, 2}},
        {"Image1(3)", u.Image1[3], {21, 189, 15, 15}},
        {"slX", u.slX, {39, 180, 259, 31}},
        {"Line1", u.Line1, {168, 210, 1, 7}},
        {"txtX", u.txtX, {303, 183, 49, 22}},
        {"ClrX", u.ClrX, {366, 180, 67, 28}},
        {"picTb(1)", u.picTb[1], {9, 33, 436, 202}},
        {"Frame2", u.Frame2, {9, 30, 436, 205}},
        {"Frame3", u.Frame3, {3, 246, 451, 46}},
        {"Picture1", u.Picture1, {9, 264, 253, 16}},
        {"optDecHex(0)", u.optDecHex[0], {9, 264, 46, 16}},
        {"optDecHex(1)", u.optDecHex[1], {60, 264, 46, 16}},
        {"optDecHex(2)", u.optDecHex[2], {111, 264, 46, 16}},
        {"optDecHex(4)", u.optDecHex[4], {162, 264, 46, 16}},
        {"optDecHex(3)", u.optDecHex[3], {213, 264, 46, 16}},
        {"optHex(0)", u.optHex[0], {384, 255, 64, 16}},
        {"optHex(1)", u.optHex[1], {384, 273, 64, 16}},
        {"Frame5", u.Frame5, {3, 294, 328, 43}},
        {"txtMain", u.txtMain, {135, 306, 190, 24}},
        {"Frame4", u.Frame4, {336, 294, 118, 103}},
        {"picColor", u.picColor, {341, 309, 108, 49}},
        {"cbSelect", u.cbSelect, {341, 363, 108, 28}},
        {"picGradClr(0)", u.picGradClr[0], {6, 341, 23, 18}},
        {"picGrad", u.picGrad, {39, 341, 258, 18}},
        {"picGradClr(1)", u.picGradClr[1], {306, 341, 23, 18}},
        {"CLine2(0)", u.CLine2[0], {3, 363, 325, 2}},
        {"cbCopy", u.cbCopy, {3, 369, 105, 28}},
        {"cbExit", u.cbExit, {114, 369, 105, 28}},
        {"cbAbout", u.cbAbout, {225, 369, 105, 28}},
    };
    EXPECT_EQ(form().size(), QSize(457, 400));
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    EXPECT_FALSE(form().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_NE(place.widget, nullptr);
        EXPECT_EQ(InWindow(place.widget, &form()), place.expected);
    }
    // The label is sized to its caption and keeps its right edge against the result box.
    const QRect label = InWindow(u.lblRGB, &form());
    EXPECT_EQ(label.left() + label.width(), 130);
    EXPECT_EQ(label.top(), 309);
    EXPECT_EQ(label.height(), 15);
}

TEST_F(WindowLayoutTest, CaptionsFontsAndSettings) {
    const auto& u = ui();
    EXPECT_EQ(u.Frame1->title(), QStringLiteral("Цвета"));
    EXPECT_EQ(u.Frame2->title(), QStringLiteral("Системные цвета"));
    EXPECT_EQ(u.Frame3->title(), QStringLiteral("Формат"));
    EXPECT_EQ(u.Frame4->title(), QStringLiteral("Цвет/Заливка"));
    EXPECT_EQ(u.Frame5->title(), QStringLiteral("Результат"));
    EXPECT_EQ(u.Tb->Bar()->count(), 2);
    EXPECT_EQ(u.Tb->Bar()->tabText(0), QStringLiteral("Выбрать"));
    EXPECT_EQ(u.Tb->Bar()->tabText(1), QStringLiteral("Система"));
    EXPECT_EQ(u.Tb->Bar()->tabData(0).toString(), QStringLiteral("select"));
    EXPECT_EQ(u.Tb->Bar()->tabData(1).toString(), QStringLiteral("system"));
    EXPECT_FALSE(u.Tb->Bar()->tabIcon(0).isNull());
    EXPECT_FALSE(u.Tb->Bar()->tabIcon(1).isNull());

    const char* formats[] = {"Dec", "Hex", "Oct", "RGB", "Bin"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(u.optDecHex[i]->text(), QString::fromLatin1(formats[i]));
    }
    EXPECT_EQ(u.optHex[0]->text(), QStringLiteral("RRGGBB"));
    EXPECT_EQ(u.optHex[1]->text(), QStringLiteral("BBGGRR"));
    EXPECT_TRUE(u.optHex[0]->isChecked());

    EXPECT_EQ(QFontInfo(form().font()).family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(u.Frame1->font().bold());
    EXPECT_FALSE(u.slClr[0]->font().bold());
    EXPECT_FALSE(u.optHex[0]->font().bold());
    EXPECT_FALSE(u.lblSys[0]->font().bold());
    EXPECT_TRUE(u.txtClr[0]->font().bold());
    EXPECT_TRUE(u.txtX->font().bold());
    for (const QWidget* fixed :
         {static_cast<const QWidget*>(u.lblRGB), static_cast<const QWidget*>(u.txtMain)}) {
        const QFontInfo info(fixed->font());
        EXPECT_TRUE(info.family() == QStringLiteral("Liberation Mono") ||
                    info.family() == QStringLiteral("Courier New"))
            << info.family().toStdString();
        EXPECT_EQ(fixed->font().pointSizeF(), 9.0);
        EXPECT_FALSE(info.bold());
    }

    for (const QSlider* slider : u.slClr) {
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), 255);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->pageStep(), 5);
        EXPECT_EQ(slider->tickInterval(), 5);
        EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    }
    EXPECT_EQ(u.slX->minimum(), -255);
    EXPECT_EQ(u.slX->maximum(), 255);
    EXPECT_EQ(u.slX->pageStep(), 5);
    EXPECT_EQ(u.slX->tickInterval(), 10);
    EXPECT_EQ(u.txtClr[0]->maxLength(), 3);
}

TEST_F(WindowLayoutTest, OnlyThePageOnTopIsSeen) {
    const QPoint inside = ui().picTb[0]->geometry().center();
    const auto onPage = [&](int page) { return ui().picTb[page]->isAncestorOf(form().childAt(inside)); };
    EXPECT_TRUE(onPage(0));
    QTabBar* bar = ui().Tb->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(ui().Tb->SelectedPosition(), 2);
    EXPECT_TRUE(onPage(1));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_TRUE(onPage(0));
    // What the screen shows: a channel swatch on page 1, a system swatch's colour on page 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    const QImage shown = form().grab().toImage();
    const QPoint swatch = ui().Sys[13]->mapTo(&form(), ui().Sys[13]->rect().center());
    const ColorRef face = SystemColor(15).value_or(0);
    std::uint8_t r = 0, g = 0, b = 0;
    SplitColor(face, r, g, b);
    EXPECT_EQ(QColor(shown.pixel(swatch)), QColor(r, g, b));
}

TEST_F(WindowLayoutTest, SystemColourGridCoversEveryColourOnce) {
    // Label captions by system-colour number, and each swatch's grid cell.
    struct Cell {
        int column;
        int row;
        std::size_t swatch;
        std::size_t label;
        const char* caption;
    };
    const Cell cells[] = {
        {1, 1, 0, 0, "Scrollbars"},
        {1, 2, 1, 1, "Desktop"},
        {1, 3, 2, 2, "Active Title Bar"},
        {1, 4, 3, 3, "Inactive Title Bar"},
        {1, 5, 4, 4, "Menu Bar"},
        {1, 6, 5, 5, "Window Bg."},
        {1, 7, 6, 6, "Window Frame"},
        {1, 8, 7, 7, "Menu Text"},
        {1, 9, 14, 15, "Window Text"},
        {2, 1, 8, 14, "Active Title Text"},
        {2, 2, 9, 13, "Active Border"},
        {2, 3, 10, 12, "Inactive Border"},
        {2, 4, 11, 11, "App. Workspace"},
        {2, 5, 15, 10, "Highlight"},
        {2, 6, 12, 9, "Highlight Text"},
        {2, 7, 13, 8, "Button Face"},
        {2, 8, 22, 16, "Button Shadow"},
        {2, 9, 16, 17, "Disabled Text"},
        {3, 1, 17, 18, "Button Text"},
        {3, 2, 18, 19, "Inactive Title Text"},
        {3, 3, 19, 20, "Button Highlight"},
        {3, 4, 23, 21, "Button Dark Shadow"},
        {3, 5, 20, 22, "Button Light Shadow"},
        {3, 6, 21, 23, "Tool Tip Text"},
        {3, 7, 24, 24, "Tool Tip"},
    };
    const int columns[] = {15, 159, 303};
    const int rows[] = {45, 66, 87, 108, 129, 150, 171, 192, 213};
    std::set<ColorRef> references;
    for (std::size_t n = 0; n < std::size(cells); ++n) {
        const Cell& cell = cells[n];
        SCOPED_TRACE(cell.caption);
        const CBox* swatch = ui().Sys[cell.swatch];
        const QLabel* label = ui().lblSys[cell.label];
        EXPECT_EQ(swatch->BackColor(), kSystemColorBase + n);
        references.insert(swatch->BackColor());
        EXPECT_EQ(label->text(), QString::fromLatin1(cell.caption));
        const QRect at = InWindow(swatch, &form());
        EXPECT_EQ(at, QRect(columns[cell.column - 1], rows[cell.row - 1], 28, 16));
        const QString caption = label->text();
        const bool lower = caption == QStringLiteral("Scrollbars") ||
                           caption == QStringLiteral("Window Text") ||
                           caption == QStringLiteral("Button Shadow");
        EXPECT_EQ(InWindow(label, &form()).topLeft(), at.topLeft() + QPoint(33, lower ? 3 : 0));
        EXPECT_EQ(label->size(), label->sizeHint());
    }
    EXPECT_EQ(references.size(), 25u);
}

} // namespace
} // namespace ambrel::test
