// Every control at its place and size, with its settings; the two stacked pages; the system-colour grid.
#include "controls/CBox.h"
#include "controls/CLine.h"
#include "controls/PictureBox.h"
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/SystemColors.h"
#include "tests/support/ExpectedLayout.h"
#include "tests/support/FormFixture.h"
#include "window/TabStrip.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ambrel::test {
namespace {

// Every control of both pages, the system-colour page asked for as the tab strip would.
class WindowLayoutTest : public FormTest {
protected:
    // The base SetUp runs first because it provides the form. The system page is asked for here
    // since the tests read ui().Sys and ui().lblSys without clicking the second tab beforehand.
    void SetUp() override {
        FormTest::SetUp();
        form().EnsureSystemPage();
    }
};

// The widget's rectangle in the window's coordinates. geometry() would be relative to the parent,
// so a control inside a frame would be off by the frame's own position. The window must be an
// ancestor of the widget, as mapTo() requires.
QRect InWindow(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// The controls of an array by their names, one name for each: a missing or extra name does not compile.
template <class Control, std::size_t N>
void AddArray(std::map<std::string_view, const QWidget*>& widgets, const std::array<Control*, N>& controls,
              const char* const (&names)[N]) {
    // The keys are views of string literals, which outlive the map, so nothing is copied and
    // nothing can dangle.
    for (std::size_t i = 0; i < N; ++i) {
        widgets[names[i]] = controls[i];
    }
}

// The controls by the names the design gives them.
std::map<std::string_view, const QWidget*> ByName(const Form1::Controls& u) {
    // The pointers are borrowed from the form, so the map must not be used after the form is gone.
    // The system page's swatches and labels are not entered here; the grid test reaches them by
    // index.
    std::map<std::string_view, const QWidget*> widgets = {
        {"Tb", u.Tb},
        {"Frame1", u.Frame1},
        {"Frame2", u.Frame2},
        {"Frame3", u.Frame3},
        {"Frame4", u.Frame4},
        {"Frame5", u.Frame5},
        {"Picture1", u.Picture1},
        {"lblRGB", u.lblRGB},
        {"txtMain", u.txtMain},
        {"picColor", u.picColor},
        {"picGrad", u.picGrad},
        {"CLine1", u.CLine1},
        {"slX", u.slX},
        {"Line1", u.Line1},
        {"txtX", u.txtX},
        {"ClrX", u.ClrX},
        {"cbSelect", u.cbSelect},
        {"cbCopy", u.cbCopy},
        {"cbExit", u.cbExit},
        {"cbAbout", u.cbAbout},
        {"CLine2(0)", u.CLine2[0]},
    };
    AddArray(widgets, u.picTb, {"picTb(0)", "picTb(1)"});
    AddArray(widgets, u.picGradClr, {"picGradClr(0)", "picGradClr(1)"});
    AddArray(widgets, u.Image1, {"Image1(0)", "Image1(1)", "Image1(2)", "Image1(3)"});
    AddArray(widgets, u.slClr, {"slClr(0)", "slClr(1)", "slClr(2)"});
    AddArray(widgets, u.txtClr, {"txtClr(0)", "txtClr(1)", "txtClr(2)"});
    AddArray(widgets, u.Clr, {"Clr(0)", "Clr(1)", "Clr(2)"});
    AddArray(widgets, u.optDecHex,
             {"optDecHex(0)", "optDecHex(1)", "optDecHex(2)", "optDecHex(3)", "optDecHex(4)"});
    AddArray(widgets, u.optHex, {"optHex(0)", "optHex(1)"});
    return widgets;
}

TEST_F(WindowLayoutTest, ControlsStandAtTheirPlaces) {
    const auto widgets = ByName(ui());
    EXPECT_EQ(form().size(), QSize(457, 400));
    // Equal minimum and maximum sizes are what keep the window from being resized; the maximize
    // button has to be absent for the same reason.
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    EXPECT_FALSE(form().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const ExpectedPlace& row : kExpectedPlaces) {
        SCOPED_TRACE(std::string(row.control));
        // Checked before at(), which would throw for a name that ByName does not hold.
        ASSERT_EQ(widgets.count(row.control), 1u);
        const QWidget* widget = widgets.at(row.control);
        ASSERT_NE(widget, nullptr);
        const std::optional<ExpectedPlace> place = ExpectedPlaceOf(row.control);
        ASSERT_TRUE(place.has_value());
        const QRect expected = ExpectedPixelRect(*place);
        const QRect at = InWindow(widget, &form());
        if (row.control == "lblRGB") {
            // The label is sized to its caption and keeps its right edge against the result box.
            EXPECT_EQ(at.left() + at.width(), expected.left() + expected.width());
            // For this label neither the left edge nor the width is compared alone, since both
            // change with the width of the caption in its font; just their sum is fixed. Top and
            // height are held to the table as for the other controls.
            EXPECT_EQ(at.top(), expected.top());
            EXPECT_EQ(at.height(), expected.height());
        } else {
            EXPECT_EQ(at, expected);
        }
    }
    // A vertical line one pixel wide.
    QRect line = ExpectedPixelRect(*ExpectedPlaceOf(kExpectedLine1.control));
    // The table supplies left, top and height; its width is replaced, because the line is drawn as
    // a widget one pixel wide.
    line.setWidth(1);
    EXPECT_EQ(InWindow(ui().Line1, &form()), line);
}

TEST_F(WindowLayoutTest, CaptionsFontsAndSettings) {
    const auto& u = ui();
    const auto widgets = ByName(u);
    for (const ExpectedCaption& row : kExpectedCaptions) {
        SCOPED_TRACE(std::string(row.control));
        // A caption row naming a control that ByName lacks makes at() throw, which ends the test
        // as a failure.
        const QWidget* widget = widgets.at(row.control);
        const QString expected = QString::fromUtf8(row.caption);
        // Each kind of control keeps its caption behind a different getter. qobject_cast gives
        // null for the wrong class, so the chain finds the one that applies.
        if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            EXPECT_EQ(frame->title(), expected);
        } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
            EXPECT_EQ(option->text(), expected);
        } else if (const auto* button = qobject_cast<const CSkinButton*>(widget)) {
            EXPECT_EQ(button->ButtonCaption(), expected);
        } else {
            // A row for some other kind of control fails here and is not passed over in silence.
            // The failure is not fatal, so the remaining rows are still compared.
            ADD_FAILURE() << "no caption to compare";
        }
    }
    EXPECT_EQ(u.Tb->Bar()->count(), 2);
    EXPECT_EQ(u.Tb->Bar()->tabText(0), QStringLiteral("Выбрать"));
    EXPECT_EQ(u.Tb->Bar()->tabText(1), QStringLiteral("Система"));
    // Beside its caption each tab carries a key, "select" or "system", that does not depend on the
    // language shown.
    EXPECT_EQ(u.Tb->Bar()->tabData(0).toString(), QStringLiteral("select"));
    EXPECT_EQ(u.Tb->Bar()->tabData(1).toString(), QStringLiteral("system"));
    EXPECT_FALSE(u.Tb->Bar()->tabIcon(0).isNull());
    EXPECT_FALSE(u.Tb->Bar()->tabIcon(1).isNull());

    EXPECT_TRUE(u.optHex[0]->isChecked());

    // QFontInfo tells which font was really matched, while QFont::family() would just repeat the
    // name asked for. The check therefore needs Tahoma, or a font answering to that name, at run
    // time.
    EXPECT_EQ(QFontInfo(form().font()).family(), QStringLiteral("Tahoma"));
    // Qt hands a parent's font down to children that do not set their own, so bold on a container
    // spreads to its contents unless they reset it. The lines below pin down both outcomes.
    EXPECT_TRUE(u.Frame1->font().bold());
    EXPECT_FALSE(u.slClr[0]->font().bold());
    EXPECT_FALSE(u.optHex[0]->font().bold());
    EXPECT_FALSE(u.lblSys[0]->font().bold());
    EXPECT_TRUE(u.txtClr[0]->font().bold());
    EXPECT_TRUE(u.txtX->font().bold());
    // The casts give both entries one type, without which the loop's braced list would not
    // compile.
    for (const QWidget* fixed :
         {static_cast<const QWidget*>(u.lblRGB), static_cast<const QWidget*>(u.txtMain)}) {
        const QFontInfo info(fixed->font());
        // Either family will do, as it depends on the installed fonts which one is matched.
        EXPECT_TRUE(info.family() == QStringLiteral("Liberation Mono") ||
                    info.family() == QStringLiteral("Courier New"))
            << info.family().toStdString();
        // Asked by the name of an installed font: for a name that is not installed Qt sorts every
        // installed font to find a fallback, each time it makes a font engine.
        EXPECT_TRUE(QFontDatabase::families().contains(fixed->font().family()))
            << fixed->font().family().toStdString();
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
    // The range runs both ways from zero, twice the span of a channel slider. With a tick every 10
    // it still has as many intervals: 510 / 10 = 51, and 255 / 5 = 51.
    EXPECT_EQ(u.slX->minimum(), -255);
    EXPECT_EQ(u.slX->maximum(), 255);
    EXPECT_EQ(u.slX->pageStep(), 5);
    EXPECT_EQ(u.slX->tickInterval(), 10);
    // Three characters are enough for the largest channel value, 255.
    EXPECT_EQ(u.txtClr[0]->maxLength(), 3);
}

// Where the image's non-white pixels (white is see-through) stand exactly in the picture, searched inside
// the area; nullopt when they stand nowhere.
std::optional<QPoint> FindImage(const QImage& picture, const QImage& image, const QRect& area) {
    // QRect::bottom() is top + height - 1, so the + 1 gives the edge just past the area. An image
    // 16 high in an area of 16 rows from 0 is thus tried once, at top 0, since 0 + 16 <= 15 + 1.
    // The area must lie inside the picture, because pixel() is called without a bounds check here.
    for (int top = area.top(); top + image.height() <= area.bottom() + 1; ++top) {
        for (int left = area.left(); left + image.width() <= area.right() + 1; ++left) {
            bool all = true;
            for (int y = 0; y < image.height() && all; ++y) {
                for (int x = 0; x < image.width() && all; ++x) {
                    const QRgb wanted = image.pixel(x, y);
                    // White in the image matches whatever the picture has there, so an image that
                    // is white all over would be found at the first position tried. Whole QRgb
                    // values are compared, alpha included, so both images should be in the same
                    // opaque format. The first mismatch ends both inner loops.
                    all = wanted == 0xFFFFFFFFu || picture.pixel(left + x, top + y) == wanted;
                }
            }
            if (all) {
                return QPoint(left, top);
            }
        }
    }
    // Also reached when the image is larger than the area, as no position is tried then.
    return std::nullopt;
}

// Each tab shows its 24 x 16 image pixel for pixel; at twice the pixel density each pixel becomes a 2 x 2
// block, unsmoothed.
TEST_F(WindowLayoutTest, TabImagesAtTheirOwnSize) {
    QTabBar* bar = ui().Tb->Bar();
    // tabRect() counts in logical pixels, so it matches this image only while the grab has one
    // pixel for each logical one, at a device pixel ratio of 1.
    const QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const char* files[] = {":/images/tab-select.bmp", ":/images/tab-system.bmp"};
    for (int tab = 0; tab < 2; ++tab) {
        SCOPED_TRACE(files[tab]);
        const QImage image = QImage(QString::fromLatin1(files[tab])).convertToFormat(QImage::Format_RGB32);
        // A resource that fails to load gives a null image of size 0 x 0, and the test stops here
        // before any of its pixels are read.
        ASSERT_EQ(image.size(), QSize(24, 16));
        EXPECT_EQ(bar->iconSize(), QSize(24, 16));
        EXPECT_TRUE(FindImage(shown, image, bar->tabRect(tab)).has_value());

        // Asking for 24 x 16 at a ratio of 2 yields 48 x 32 real pixels. The format keeps alpha,
        // which the check for see-through pixels below depends on.
        const QImage doubled =
            bar->tabIcon(tab).pixmap(QSize(24, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(doubled.size(), QSize(48, 32));
        for (int y = 0; y < doubled.height(); ++y) {
            for (int x = 0; x < doubled.width(); ++x) {
                // Integer division maps each 2 x 2 block to its one source pixel: (46, 30) to (47,
                // 31) all read (23, 15), the last one. Smoothing would leave mixed colours at the
                // block edges and fail the comparison.
                const QRgb source = image.pixel(x / 2, y / 2);
                const QRgb got = doubled.pixel(x, y);
                // White stands for see-through in the source, so only the alpha matters there.
                if (source == 0xFFFFFFFFu) {
                    EXPECT_EQ(qAlpha(got), 0) << x << "," << y;
                } else {
                    EXPECT_EQ(got, source) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(WindowLayoutTest, OnlyThePageOnTopIsSeen) {
    const QPoint inside = ui().picTb[0]->geometry().center();
    // The two pages lie on top of each other, so one point serves for both. childAt() passes over
    // hidden widgets and returns the innermost one at the point, and the page that contains it is
    // the one being seen.
    const auto onPage = [&](int page) { return ui().picTb[page]->isAncestorOf(form().childAt(inside)); };
    EXPECT_TRUE(onPage(0));
    QTabBar* bar = ui().Tb->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // SelectedPosition() counts from 1 while the tab bar counts from 0, so the tab at index 1 is
    // position 2.
    EXPECT_EQ(ui().Tb->SelectedPosition(), 2);
    EXPECT_TRUE(onPage(1));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_TRUE(onPage(0));
    // What the screen shows: a channel swatch on page 1, a system swatch's colour on page 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    const QImage shown = form().grab().toImage();
    const QPoint swatch = ui().Sys[13]->mapTo(&form(), ui().Sys[13]->rect().center());
    // The place in Sys is not the system colour's number: the swatch at 13 shows system colour 15.
    // If that colour is not available, black is expected.
    const ColorRef face = SystemColor(15).value_or(0);
    std::uint8_t r = 0, g = 0, b = 0;
    SplitColor(face, r, g, b);
    EXPECT_EQ(QColor(shown.pixel(swatch)), QColor(r, g, b));
}

TEST_F(WindowLayoutTest, SystemColourGridCoversEveryColourOnce) {
    // Frame2's place in the window, in twips.
    const ExpectedPlace frame = *ExpectedPlaceOf("Frame2");
    // Holds each distinct reference once, for the count at the end.
    std::set<ColorRef> references;
    for (std::size_t n = 0; n < std::size(kExpectedSystemGrid); ++n) {
        const ExpectedSystemCell& cell = kExpectedSystemGrid[n];
        SCOPED_TRACE(cell.caption);
        // The swatch and the label of a cell have separate indices, since neither array follows
        // the order of the table.
        const CBox* swatch = ui().Sys[cell.swatch];
        const QLabel* label = ui().lblSys[cell.label];
        // The swatch holds a reference to system colour n, not the RGB value it stands for at the
        // moment, so the check does not depend on the desktop's colours. Row n of the table must
        // therefore describe colour n.
        EXPECT_EQ(swatch->BackColor(), kSystemColorBase + n);
        references.insert(swatch->BackColor());
        EXPECT_EQ(label->text(), QString::fromLatin1(cell.caption));
        // Columns and rows are numbered from 1 in the table. The sums stay in twips and are
        // converted once, so rounding is not added up: at 15 twips to a pixel, 20 + 20 twips is
        // 2.67 pixels, not two separately rounded lots of 1.33.
        const int left = frame.left + kExpectedGridColumns[cell.column - 1];
        const int top = frame.top + kExpectedGridRows[cell.row - 1];
        const QRect at = InWindow(swatch, &form());
        EXPECT_EQ(at, ExpectedPixelRect({"", "", left, top, kExpectedSwatchWidth, kExpectedSwatchHeight}));
        // The string_view makes find compare the text of the captions and not the addresses of two
        // literals.
        const bool lower = std::find(std::begin(kExpectedLoweredLabels), std::end(kExpectedLoweredLabels),
                                     std::string_view(cell.caption)) != std::end(kExpectedLoweredLabels);
        const QPoint labelAt(PixelsAt96Dpi(left + kExpectedLabelOffset),
                             PixelsAt96Dpi(top + (lower ? kExpectedLabelDrop : 0)));
        // Only the corner is held to the table. The label's size follows its text and font, so it
        // is compared with its own size hint below.
        EXPECT_EQ(InWindow(label, &form()).topLeft(), labelAt);
        EXPECT_EQ(label->size(), label->sizeHint());
    }
    // The set drops repeats, so 25 means that many different colours were seen; a table with a row
    // missing would fail here even if its other rows were right.
    EXPECT_EQ(references.size(), 25u);
}

} // namespace
} // namespace ambrel::test
