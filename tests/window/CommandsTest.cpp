// The four command buttons, the two tab pages and the 25 system-colour swatches, through real clicks.
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/SystemColors.h"
#include "support/ExpectedVersion.h"
#include "tests/support/ExpectedLayout.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FormFixture.h"
#include "tests/support/Palettes.h"
#include "window/AboutText.h"
#include "window/TabStrip.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <set>
#include <stdexcept>

namespace ambrel::test {
namespace {

// Acts on the modal widget of that type once it shows, from inside its event loop. The action must close it.
template <class Widget> void WhenModal(std::function<void(Widget&)> act, bool& seen, int tries = 300) {
    // The look runs from a timer because the click that opens the dialog does not return until the
    // dialog closes. The action is copied into each timer, while `seen` is held by reference and
    // must outlive the last look.
    QTimer::singleShot(10, [act, &seen, tries] {
        if (auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget())) {
            seen = true;
            act(*widget);
        } else if (tries > 0) {
            // Each miss arms a new 10 ms timer with one try less, so the default 300 gives 301
            // looks, about three seconds, after which the polling ends and `seen` stays false.
            WhenModal<Widget>(act, seen, tries - 1);
        }
    });
}

// Shared steps for the tests that press the command buttons and turn the pages.
class WindowCommandsTest : public FormTest {
protected:
    // Returns only when the button's handler has returned. For a command that opens a modal
    // dialog, WhenModal must therefore be armed before this call.
    void Click(CSkinButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // A colour with a brightness offset on it, so that a needless reload would show.
    void ColourWithBrightness() {
        // The offset is added to each channel: 90, 60, 30 with +30 becomes 120, 90, 60. Loading a
        // colour sets the offset back to 0, which is how a reload gives itself away.
        ASSERT_TRUE(form().SetColor(Rgb(90, 60, 30), true, true));
        TypeInto(ui().txtX, QStringLiteral("30"));
        // Leaving the box rewrites the typed "30" with its sign, as the next check expects.
        LeaveWithTab(ui().txtX);
        ASSERT_EQ(ui().txtX->text(), QStringLiteral("+30"));
        ASSERT_EQ(state().CurrentColor, Rgb(120, 90, 60));
    }

    // The index of the page that lies uppermost, found by asking the window which widget is at the
    // centre of the first page. That may be a control on the page, hence the ancestor test. The
    // pages have to overlap at that point; -1 means that something else, or nothing, is there.
    [[nodiscard]] int TopPage() {
        const QPoint inside = ui().picTb[0]->geometry().center();
        const QWidget* shown = form().childAt(inside);
        for (std::size_t i = 0; i < ui().picTb.size(); ++i) {
            if (shown == ui().picTb[i] || ui().picTb[i]->isAncestorOf(shown)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(WindowCommandsTest, CopyPutsTheShownTextOnTheClipboardInEveryFormat) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(form().SetColor(Rgb(0x12, 0x34, 0x56), true, true));
    struct Case {
        int format;
        int byteOrder;
        const char* text;
    };
    // Red is the lowest byte of the number: 0x12 + 0x34 * 256 + 0x56 * 65536 = 5649426. Octal and
    // binary write that same number, binary padded to 24 digits, while hex with byte order 0 puts
    // red first.
    const Case cases[] = {{0, 0, "5649426"},  {1, 0, "123456"},        {1, 1, "563412"},
                          {2, 0, "25432022"}, {3, 0, "RGB(18,52,86)"}, {4, 0, "010101100011010000010010"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(ui().optDecHex[static_cast<std::size_t>(c.format)]);
        // Byte order is chosen for hex only. The reversed order from the third case therefore
        // stays set for the later ones, whose texts must not depend on it.
        if (c.format == 1) {
            Choose(ui().optHex[static_cast<std::size_t>(c.byteOrder)]);
        }
        ASSERT_EQ(ui().txtMain->text(), QString::fromLatin1(c.text));
        // Without a known old text, a copy that did nothing could pass on what the clipboard
        // already held.
        clipboard->setText(QStringLiteral("stale"));
        Click(ui().cbCopy);
        EXPECT_EQ(clipboard->text(), ui().txtMain->text());
    }
}

TEST_F(WindowCommandsTest, CopyTakesTypedTextAsItStands) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // None of these is a tidy number: leading blanks, a prefix and trailing words must survive the
    // copy, and an empty box must replace the old clipboard text with an empty one.
    const QString typed[] = {QStringLiteral("  12 apples"), QStringLiteral("0x00ff"), QString()};
    for (const QString& text : typed) {
        SCOPED_TRACE(text.toStdString());
        TypeInto(ui().txtMain, text);
        ASSERT_EQ(ui().txtMain->text(), text);
        clipboard->setText(QStringLiteral("stale"));
        Click(ui().cbCopy);
        EXPECT_EQ(clipboard->text(), text);
    }
}

TEST_F(WindowCommandsTest, SelectLoadsTheChosenColourEverywhere) {
    ColourWithBrightness();
    std::optional<ColorRef> offered;
    // Stands in for the dialog, so no modal loop runs here. It records the colour it is offered
    // and answers at once.
    form().SetColorChooser([&](ColorRef initial) -> std::optional<ColorRef> {
        offered = initial;
        return Rgb(7, 140, 250);
    });
    Click(ui().cbSelect);
    ASSERT_TRUE(offered.has_value());
    // The dialog starts from the effective colour with the offset applied, not from the 90, 60, 30
    // underneath.
    EXPECT_EQ(*offered, Rgb(120, 90, 60));
    EXPECT_EQ(state().CurrentColor, Rgb(7, 140, 250));
    EXPECT_EQ(state().GradientEnds[state().ActiveEnd], Rgb(7, 140, 250));
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(ui().slX->value(), 0);
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_EQ(ui().slClr[1]->value(), 140);
    EXPECT_EQ(ui().txtMain->text(), QString::number(Rgb(7, 140, 250)));
}

TEST_F(WindowCommandsTest, SelectCancelledOrFailedChangesNothing) {
    ColourWithBrightness();
    const ShownState before = Shown();
    // An empty result means cancelled. The second chooser throws from inside the button's click,
    // and the window has to contain that and end up in the same state as after a cancel.
    const std::function<std::optional<ColorRef>(ColorRef)> choosers[] = {
        [](ColorRef) -> std::optional<ColorRef> { return std::nullopt; },
        [](ColorRef) -> std::optional<ColorRef> { throw std::runtime_error("no dialog"); },
    };
    for (const auto& chooser : choosers) {
        form().SetColorChooser(chooser);
        Click(ui().cbSelect);
        EXPECT_TRUE(Shown() == before);
        EXPECT_EQ(state().Brightness, 30);
    }
}

TEST_F(WindowCommandsTest, SelectShowsTheColourDialogOnTheCurrentColour) {
    ColourWithBrightness();
    const ShownState before = Shown();
    struct Case {
        QDialogButtonBox::StandardButton button;
        ColorRef expected;
    };
    // Cancel goes first: it leaves 120, 90, 60 in place, which the Ok case then expects to be
    // offered again.
    const Case cases[] = {{QDialogButtonBox::Cancel, Rgb(120, 90, 60)},
                          {QDialogButtonBox::Ok, Rgb(12, 34, 56)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        bool seen = false;
        QColor offered;
        bool customShown = false;
        WhenModal<QColorDialog>(
            [&](QColorDialog& dialog) {
                offered = dialog.currentColor();
                // The caption belongs to a button of Qt's own colour dialog, so finding it visible
                // shows that this dialog is used and that its custom colours are on view.
                for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
                    customShown |=
                        button->text() == QStringLiteral("&Add to Custom Colors") && button->isVisible();
                }
                // Set in both cases, so that Cancel has a changed colour to throw away.
                dialog.setCurrentColor(QColor(12, 34, 56));
                QPushButton* close = dialog.findChild<QDialogButtonBox*>()->button(c.button);
                QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
            },
            seen);
        Click(ui().cbSelect);
        // If no dialog was met, the values gathered in the action are still their defaults and the
        // checks below would mean nothing.
        ASSERT_TRUE(seen);
        EXPECT_EQ(offered, QColor(120, 90, 60));
        EXPECT_TRUE(customShown);
        EXPECT_EQ(state().CurrentColor, c.expected);
        if (c.button == QDialogButtonBox::Cancel) {
            EXPECT_TRUE(Shown() == before);
        } else {
            EXPECT_EQ(state().Brightness, 0);
            EXPECT_EQ(state().GradientEnds[state().ActiveEnd], Rgb(12, 34, 56));
        }
    }
}

TEST_F(WindowCommandsTest, AboutShowsTheSixLines) {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    // Everything is copied out while the box is open, and the click on Ok then ends its loop so
    // that the test can go on.
    WhenModal<QMessageBox>(
        [&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            buttons = box.standardButtons();
            // Counts every button in the box, including custom ones that standardButtons() would
            // not report.
            buttonCount = box.buttons().size();
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        },
        seen);
    Click(ui().cbAbout);
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("About..."));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(buttonCount, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QString::fromUtf8(kExpectedAboutFirstLine));
    EXPECT_EQ(lines[3], QStringLiteral("See readme.html for more information."));
    EXPECT_EQ(lines[4], QString(61, QLatin1Char('-')));
    // The test runs where it was built: the guide it names is the source tree's, which exists.
    const QString guide = QStringLiteral(AMBREL_TEST_SOURCE_DIR "/docs/readme.html");
    EXPECT_EQ(lines[5], QStringLiteral("Ambrel user guide: %1").arg(guide));
    EXPECT_TRUE(QFileInfo(guide).isFile());
    for (const int i : {1, 2, 5}) {
        EXPECT_TRUE(lines[i].contains(QStringLiteral("Ambrel"))) << lines[i].toStdString();
        EXPECT_FALSE(lines[i].contains(QStringLiteral("http"))) << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[2].contains(QStringLiteral("2026")));
    // The minor number is written as a whole number, so 10 must not shrink to "3.1".
    EXPECT_EQ(AboutLines(3, 10).first(), QStringLiteral("Ambrel v. 3.10"));
}

TEST(UserGuideTest, TheGuideThisCopyHas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString build = dir.filePath(QStringLiteral("build"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(build));
    const FilePath installed(dir.filePath(QStringLiteral("installed.html")));
    const FilePath source(dir.filePath(QStringLiteral("source.html")));
    // Only the program's directory varies: `bin` plays the installed copy and `build` a copy run
    // from elsewhere.
    const auto guideFor = [&](const QString& exeDir) {
        return ChooseUserGuide(exeDir, bin, installed, source);
    };
    // Neither written yet: the installed copy names its own, any other the source tree's.
    EXPECT_EQ(guideFor(bin), installed);
    EXPECT_EQ(guideFor(build), source);
    // With only the installed guide on disk, the other copy falls back to it rather than name a
    // missing file.
    ASSERT_TRUE(WriteBytes(installed.ToQString(), "<html>"));
    EXPECT_EQ(guideFor(build), installed);
    // Once both exist, each copy names its own again.
    ASSERT_TRUE(WriteBytes(source.ToQString(), "<html>"));
    EXPECT_EQ(guideFor(bin), installed);
    EXPECT_EQ(guideFor(build), source);
    EXPECT_TRUE(AboutLines(1, 2, source).last().endsWith(source.ToQString()));
}

TEST_F(WindowCommandsTest, ExitClosesTheWindowThroughTheShutDown) {
    // The settings file must be absent first, so that finding it afterwards proves the exit wrote
    // it.
    ASSERT_FALSE(QFileInfo::exists(state().IniPath.ToQString()));
    Click(ui().cbExit);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(QFileInfo::exists(state().IniPath.ToQString()));
}

TEST_F(WindowCommandsTest, TabsBringTheirPageToTheTop) {
    QTabBar* bar = ui().Tb->Bar();
    ASSERT_EQ(TopPage(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // The strip counts positions from 1, TopPage from 0.
    EXPECT_EQ(ui().Tb->SelectedPosition(), 2);
    EXPECT_EQ(TopPage(), 1);

    // A release on the strip, away from the tabs: the left button brings the selected page up again, the
    // right one does nothing.
    QWindow* window = form().windowHandle();
    // A point 20 pixels from the strip's right end, in window coordinates. The clicks go to the
    // window, which finds the widget under the pointer itself.
    const QPoint strip = ui().Tb->mapTo(&form(), QPoint(ui().Tb->width() - 20, 8));
    // Puts the first page on top without changing the selected tab, so the two disagree and a
    // click that restores the selected page can be seen.
    ui().picTb[0]->raise();
    ASSERT_EQ(TopPage(), 0);
    QTest::mouseClick(window, Qt::RightButton, {}, strip);
    EXPECT_EQ(TopPage(), 0);
    QTest::mouseClick(window, Qt::LeftButton, {}, strip);
    EXPECT_EQ(TopPage(), 1);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(TopPage(), 0);
}

// Adds the distinct palette, which as a member exists before SetUp runs and until after TearDown.
class WindowSystemColourTest : public WindowCommandsTest {
protected:
    // The number of the system colour that the label beside the swatch names.
    [[nodiscard]] int NumberNamedBeside(const CBox* swatch) const {
        for (const QLabel* label : ui().lblSys) {
            const QPoint offset = label->pos() - swatch->pos();
            // A label belongs to the swatch when it sits at exactly the expected distance to the
            // right and no further down than the allowed drop. Its caption is then looked up in
            // the expected grid, whose index is the system colour's number.
            if (offset.x() == PixelsAt96Dpi(kExpectedLabelOffset) && offset.y() >= 0 &&
                offset.y() <= PixelsAt96Dpi(kExpectedLabelDrop)) {
                for (int n = 0; n < 25; ++n) {
                    if (label->text() == QLatin1String(kExpectedSystemGrid[n].caption)) {
                        return n;
                    }
                }
            }
        }
        return -1;
    }

private:
    // Every palette colour different, so that each swatch can only load its own.
    const DistinctPalette palette_;
};

TEST_F(WindowSystemColourTest, EverySwatchLoadsTheColourItsLabelNames) {
    // Gives the first swatch an offset to reset; from then on it has to stay at 0.
    TypeInto(ui().txtX, QStringLiteral("-50"));
    QTabBar* bar = ui().Tb->Bar();
    // The swatches' page must be uppermost, since the clicks below go through the window and reach
    // whatever lies on top.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(TopPage(), 1);
    QWindow* window = form().windowHandle();
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    std::set<int> numbers;
    std::set<ColorRef> colours;
    for (std::size_t k = 0; k < ui().Sys.size(); ++k) {
        SCOPED_TRACE(k);
        CBox* swatch = ui().Sys[k];
        const int n = NumberNamedBeside(swatch);
        // Stops at -1, which the cast to unsigned below would turn into a huge colour number.
        ASSERT_GE(n, 0);
        numbers.insert(n);
        const ColorRef expected = SystemColor(static_cast<std::uint32_t>(n)).value();
        // The buttons take turns, left for swatches 0, 3, 6 and so on, since any of the three must
        // load the colour.
        QTest::mouseClick(window, buttons[k % 3], {}, swatch->mapTo(&form(), swatch->rect().center()));
        EXPECT_EQ(state().CurrentColor, expected);
        EXPECT_EQ(state().GradientEnds[state().ActiveEnd], expected);
        EXPECT_EQ(state().Brightness, 0);
        EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
        colours.insert(state().CurrentColor);
    }
    // Sets drop duplicates, so 25 entries in each mean that no two swatches share a label's number
    // or load the same colour.
    EXPECT_EQ(numbers.size(), 25u);
    EXPECT_EQ(colours.size(), 25u);
}

} // namespace
} // namespace ambrel::test
