// The colours taken and copied lately: "Недавние цвета" in the preview's menu and Ctrl+Shift+H, kept in
// Ostrel.gpl beside the settings file; palettes saved from the history or the gradient bar, and opened or
// dropped into the history.
#include "controls/PictureBox.h"
#include "platform/files/HistoryFile.h"
#include "tests/support/FormFixture.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <vector>

namespace ambrel::test {
namespace {

// A pick that is over as soon as it starts: Start emits Picked with the colour it was given,
// inside the call itself, so no mouse or screen is involved. Abandon is empty because no pick is
// left pending once Start has returned.
class TakenPick final : public ColorPickSession {
public:
    explicit TakenPick(ColorRef colour) : colour_(colour) {}
    void Start() override { emit Picked(colour_); }
    void Abandon() override {}

private:
    ColorRef colour_;
};

// Each test gets a form on a settings file in its own temporary folder. A test plays "the next
// run" by closing the form and calling Open again, which starts on the same path.
class HistoryItemsTest : public FormHarness {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Open();
    }
    // A tool tip belongs to the application and not to the form, so one left showing would satisfy
    // the next test's wait for QToolTip::isVisible().
    void TearDown() override { QToolTip::hideText(); }

    // The window must be active before keys are sent, since the window's shortcuts answer only
    // then. A failed ASSERT here leaves Open alone; after a direct call, the test's body runs on.
    void Open() {
        Start(Path("Ostrel.ini"));
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    [[nodiscard]] QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // A file that cannot be opened reads as empty, the same as an empty one. There is no text
    // mode, so line ends are compared byte for byte.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // WriteOnly cuts an existing file to nothing first. The bytes are flushed when the QFile goes
    // out of scope, so a form opened after the call sees all of them.
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Each call replaces the picker before pressing Ctrl+Shift+P, so successive picks give
    // different colours. The lambda holds its own copy of the colour, since the form keeps the
    // picker after this method has returned.
    void PickFromScreen(ColorRef colour) {
        form().SetScreenPicker([colour] { return std::make_unique<TakenPick>(colour); });
        QTest::keyClick(form().windowHandle(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Ctrl+Shift+H: the submenu opens on its own at the preview.
    QMenu& OpenHistory() {
        QTest::keyClick(form().windowHandle(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QMenu& menu = *form().HistoryMenu();
        // The menu is polled for because it need not be up when the key click returns. A timeout
        // marks the test as failed but still returns the menu.
        EXPECT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }));
        return menu;
    }
    // Separators are written as "--", so their place among the entries can be compared too.
    static QStringList Captions(const QMenu& menu) {
        QStringList captions;
        for (const QAction* action : menu.actions()) {
            captions.append(action->isSeparator() ? QStringLiteral("--") : action->text());
        }
        return captions;
    }

    bool Drop(QMimeData& mime) { return DragAndDrop(form(), mime, ui().Frame1->geometry().center()); }

    // Deleted with everything in it when the fixture goes, so no test finds another's history.
    QTemporaryDir folder_;
};

TEST_F(HistoryItemsTest, PicksPastesAndCopiesGoOnTopAndAreKeptForTheNextRun) {
    PickFromScreen(Rgb(10, 20, 30));
    PickFromScreen(Rgb(1, 2, 3));
    QGuiApplication::clipboard()->setText(QStringLiteral("#9aff00"));
    form().PasteColor();
    // The order of arrival decides the expected list, so the paste must have landed before the
    // next pick is made. #9aff00 is 154, 255, 0.
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().CurrentColor == Rgb(154, 255, 0); }));
    // The pick of a colour already there moves it up; a copy adds the colour shown.
    PickFromScreen(Rgb(10, 20, 30));
    ASSERT_TRUE(form().SetColor(Rgb(255, 255, 255), true, true));
    form().cbCopy_Click();
    const std::vector<ColorRef> expected = {Rgb(255, 255, 255), Rgb(10, 20, 30), Rgb(154, 255, 0),
                                            Rgb(1, 2, 3)};
    EXPECT_EQ(form().History().Colors(), expected);
    // The file lists the newest colour first, each part padded to three places, then a tab and the
    // hex form: 10, 20, 30 ends in #0a141e.
    EXPECT_EQ(Read(Path("Ostrel.gpl")), QByteArray("GIMP Palette\nName: Ambrel\n#\n"
                                                   "255 255 255\t#ffffff\n"
                                                   " 10  20  30\t#0a141e\n"
                                                   "154 255   0\t#9aff00\n"
                                                   "  1   2   3\t#010203\n"));
    // No lock or work file is left beside it.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ostrel.gpl")});

    form().close();
    Open();
    EXPECT_EQ(form().History().Colors(), expected);
}

TEST_F(HistoryItemsTest, TheSubmenuShowsTheColoursInTheFormatShownAndTakesOne) {
    PickFromScreen(Rgb(1, 2, 3));
    PickFromScreen(Rgb(154, 255, 0));
    // Hex with byte order BBGGRR: the texts are the result box's.
    Choose(ui().optDecHex[1]);
    Choose(ui().optHex[1]);
    QMenu& menu = OpenHistory();
    // With the bytes turned round, 154, 255, 0 (9A FF 00) reads 00FF9A and 1, 2, 3 reads 030201.
    // The newest is on top.
    EXPECT_EQ(Captions(menu), (QStringList{QStringLiteral("00FF9A"), QStringLiteral("030201"),
                                           QStringLiteral("--"), QStringLiteral("Очистить")}));
    EXPECT_FALSE(menu.actions().first()->icon().isNull());
    // Chosen with the keyboard: Down to the second colour, Enter.
    QTest::keyClick(&menu, Qt::Key_Down);
    // Nothing is highlighted when the menu opens, so the first Down only reaches the top entry and
    // the second one reaches 030201.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(state().CurrentColor, Rgb(1, 2, 3));
    EXPECT_EQ(ui().txtMain->text(), QStringLiteral("030201"));
    // Taking a colour from the history does not reorder it.
    EXPECT_EQ(form().History().Colors().front(), Rgb(154, 255, 0));

    QMenu& again = OpenHistory();
    // The last entry is the clearing one, as the captions above show. trigger() runs it without
    // closing the menu, hence the hide() after it.
    again.actions().last()->trigger();
    again.hide();
    EXPECT_TRUE(form().History().Colors().empty());
    // Clearing keeps the file and leaves just its header.
    EXPECT_EQ(Read(Path("Ostrel.gpl")), QByteArray("GIMP Palette\nName: Ambrel\n#\n"));
    // It is in the preview's menu too.
    bool listed = false;
    // Compared by the menu object and not by caption: the shortcut and the preview's menu must
    // share one submenu.
    for (const QAction* action : form().ContextMenu().Menu().actions()) {
        listed = listed || action->menu() == form().HistoryMenu();
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(form().HistoryMenu()->title(), QStringLiteral("Недавние цвета"));
}

TEST_F(HistoryItemsTest, ADamagedOrForeignFileGivesWhatCanBeRead) {
    form().close();
    // Two lines survive, in file order. 300 is above 255, the line of raw bytes has no numbers,
    // and "7 8" has two parts of three and no line end. The form is closed while the file is
    // written, so that Open is what reads it.
    Write(Path("Ostrel.gpl"), QByteArray("GIMP Palette\nName: Someone's\nColumns: 4\n# x\n300 1 1 bad\n"
                                         "1 2 3 kept\n\x01\x02\xff\n4 5 6\n7 8"));
    Open();
    EXPECT_EQ(form().History().Colors(), (std::vector<ColorRef>{Rgb(1, 2, 3), Rgb(4, 5, 6)}));
    // A folder where the file should be: an empty history, and writes fail quietly.
    form().close();
    ASSERT_TRUE(QFile::remove(Path("Ostrel.gpl")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Ostrel.gpl")));
    Open();
    EXPECT_TRUE(form().History().Colors().empty());
    // The folder in the file's place cannot be written to, yet the pick must still be in the list
    // held in memory.
    PickFromScreen(Rgb(1, 2, 3));
    EXPECT_EQ(form().History().Colors().size(), 1u);
}

TEST_F(HistoryItemsTest, PalettesSavedFromTheHistoryOrTheGradient) {
    using Source = Form1::PaletteSource;
    using Format = Form1::PaletteFormat;
    PickFromScreen(Rgb(1, 2, 3));
    PickFromScreen(Rgb(154, 255, 0));
    ASSERT_TRUE(form().PaintGradientEnd(0, Rgb(0, 0, 0)));
    ASSERT_TRUE(form().PaintGradientEnd(1, Rgb(255, 255, 255)));
    // Three colours from black to white include both ends; the middle falls on 127.5 and is
    // written as 128.
    ASSERT_EQ(form().SavePalette(Source::Gradient, 3, Format::Gimp, Path("bar.gpl")), std::nullopt);
    EXPECT_EQ(Read(Path("bar.gpl")), QByteArray("GIMP Palette\nName: Ambrel gradient\n#\n"
                                                "  0   0   0\t#000000\n"
                                                "128 128 128\t#808080\n"
                                                "255 255 255\t#ffffff\n"));
    // Asked for with 9 while the history holds two colours: two entries come out, with no padding.
    ASSERT_EQ(form().SavePalette(Source::History, 9, Format::Css, Path("history.css")), std::nullopt);
    EXPECT_EQ(Read(Path("history.css")),
              QByteArray(":root {\n  --ambrel-1: #9aff00;\n  --ambrel-2: #010203;\n}\n"));
    Choose(ui().optDecHex[0]);
    // The text format follows the format shown, now decimal with red in the low byte: 154 + 255 *
    // 256 = 65434, and 1 + 2 * 256 + 3 * 65536 = 197121.
    ASSERT_EQ(form().SavePalette(Source::History, 9, Format::Text, Path("history.txt")), std::nullopt);
    EXPECT_EQ(Read(Path("history.txt")), QByteArray("65434\n197121\n"));
    // A file where a folder should be: the reason, and nothing written.
    const std::optional<QString> why =
        form().SavePalette(Source::History, 9, Format::Gimp, Path("history.txt") + QStringLiteral("/x.gpl"));
    // SavePalette returns nullopt on success and the reason on failure, so here a value is wanted.
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->contains(QStringLiteral("x.gpl"))) << why->toStdString();
    EXPECT_EQ(Read(Path("history.txt")), QByteArray("65434\n197121\n"));
}

TEST_F(HistoryItemsTest, PalettesOpenedOrDroppedGoIntoTheHistoryFirstLineOnTop) {
    PickFromScreen(Rgb(1, 2, 3));
    Write(Path("colours.txt"), QByteArray("#ff0000\nno colour\n\nrgb(0, 255, 0)\n255\nmore words\n"));
    const std::optional<PaletteReading> read = form().OpenPalette(Path("colours.txt"));
    ASSERT_TRUE(read.has_value());
    // Of the six lines, "no colour" and "more words" are counted. The empty line is not, nor is
    // "255", which is a colour even though it repeats one.
    EXPECT_EQ(read->skipped, 2u);
    // "255" in the Dec format shown is red as well: it shows once.
    EXPECT_EQ(form().History().Colors(),
              (std::vector<ColorRef>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(1, 2, 3)}));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains(QLatin1String("2")));
    EXPECT_FALSE(form().OpenPalette(Path("missing.gpl")).has_value());

    ASSERT_EQ(
        form().SavePalette(Form1::PaletteSource::History, 9, Form1::PaletteFormat::Gimp, Path("mine.gpl")),
        std::nullopt);
    ASSERT_TRUE(form().History().Colors().size() == 3u);
    // Emptied first, so the colours seen after the drop can only have come from mine.gpl, and in
    // the order they were saved.
    form().ClearHistory();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(Path("mine.gpl"))});
    EXPECT_TRUE(Drop(file));
    EXPECT_EQ(form().History().Colors(),
              (std::vector<ColorRef>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(1, 2, 3)}));
}

} // namespace
} // namespace ambrel::test
