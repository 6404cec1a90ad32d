// Start-up from prepared settings files and the twelve writes of shut-down, by the close box and by close()
// alike: defaults, the number reader and buffer cuts, the range policy, a junk file, the example file of a
// first exit and the round trip of every key.
#include "colour/ColorText.h"
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SystemColors.h"
#include "support/ExpectedVersion.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FormFixture.h"
#include "tests/support/Pixels.h"
#include "window/SettingsGuard.h"
#include "window/SettingsKeys.h"
#include "window/TabStrip.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <string>

namespace ambrel::test {
namespace {

using namespace std::string_literals;

// Puts a line feed after each line, the last one included, so two results can be joined, or a
// single key line appended, without a separator. The expected files therefore end in a line feed
// as well.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string file;
    for (const char* line : lines) {
        file += std::string(line) + "\n";
    }
    return file;
}

// What a first exit with no file writes: every key at its default.
const std::string kDefaultFile =
    Lines({"[Color]", "Color0=0", "Color1=0", "Color2=0", "Brightness=0", "Gradient0=0", "Gradient1=0",
           "[View]", "Tab=1", "Format=0", "Left=150", "Top=150", "RGB Mode=0", "Active Gradient=0"});

// The example of a first exit: red 255, green 128, blue 0, left end active, right end white, first tab, Hex,
// RRGGBB, at 1500, 1200 twips.
const std::string kExampleFile =
    Lines({"[Color]", "Color0=255", "Color1=128", "Color2=0", "Brightness=0", "Gradient0=33023",
           "Gradient1=16777215", "[View]", "Tab=1", "Format=1", "Left=1500", "Top=1200", "RGB Mode=0",
           "Active Gradient=0"});

// googletest builds a new fixture for each test, so every test begins with an empty folder and no
// settings file. The usual path is Prepare, Start, some input, Exit or CloseBox, then Written.
// Tests that loop over cases start one window after another on the same path, so each pass has to
// prepare or remove the file itself.
class WindowStartupTest : public FormHarness {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a path in
    // a folder that was not made.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    [[nodiscard]] QString Path() const { return folder_.filePath(QStringLiteral("Ostrel.ini")); }

    // The bytes are given as they should stand in the file, which lets tests store NUL bytes, CRLF
    // or a last line with no line end. ASSERT_TRUE leaves this helper alone: the calling test is
    // marked as failed but runs on.
    void Prepare(const std::string& bytes) const { ASSERT_TRUE(WriteBytes(Path(), bytes)); }

    [[nodiscard]] std::string Written() const { return ReadBytes(Path()); }

    // A window started from the file at Path() unless another is given.
    Form1& Start(const QString& path = {}) { return FormHarness::Start(path.isEmpty() ? Path() : path); }

    // The way Exit ends the run.
    void Exit() const { form().close(); }

    // The way the window manager's close box does: the close request reaches the window's handle.
    void CloseBox() const {
        // A widget has no window handle until its native window exists, so this works only after
        // Start. The macro returns from the function on failure, which is why CloseBox returns
        // void.
        ASSERT_NE(form().windowHandle(), nullptr);
        form().windowHandle()->close();
    }

    // Turns stored twips into the pixel position expected of the window. At 15 twips to a pixel
    // 1500 gives 100 and -450 gives -30; std::lround takes halves away from zero on both sides.
    [[nodiscard]] static QPoint PixelsAt(int leftTwips, int topTwips) {
        return {static_cast<int>(std::lround(leftTwips / TwipsPerPixelX())),
                static_cast<int>(std::lround(topTwips / TwipsPerPixelY()))};
    }

private:
    // Deletes the folder and the settings file in it when the fixture goes, so nothing is left for
    // the next test.
    QTemporaryDir folder_;
};

TEST_F(WindowStartupTest, NoFileStartsWithTheDefaultsAndExitCreatesEveryKeyInOrder) {
    Form1& f = Start();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(kExpectedCaption));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ui().slClr[i]->value(), 0);
        EXPECT_EQ(ui().txtClr[i]->text(), QStringLiteral("0"));
        EXPECT_EQ(Centre(ui().Clr[i]->Image()), 0u);
    }
    EXPECT_EQ(ui().slX->value(), 0);
    EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
    EXPECT_EQ(Centre(ui().ClrX->Image()), 0u);
    EXPECT_EQ(ui().txtMain->text(), QStringLiteral("0"));
    EXPECT_EQ(ui().Tb->SelectedPosition(), 1);
    EXPECT_TRUE(ui().optDecHex[0]->isChecked());
    EXPECT_TRUE(ui().optHex[0]->isChecked());
    // The byte order buttons belong to the Hex format. With format 0 the first one is checked but
    // cannot be pressed.
    EXPECT_FALSE(ui().optHex[0]->isEnabled());
    EXPECT_EQ(state().GradientEnds[0], 0u);
    EXPECT_EQ(state().GradientEnds[1], 0u);
    EXPECT_EQ(state().ActiveEnd, 0);
    EXPECT_EQ(Centre(ui().picGradClr[0]->Image()), 0u);
    EXPECT_EQ(Centre(ui().picGradClr[1]->Image()), 0u);
    EXPECT_EQ(f.pos(), PixelsAt(150, 150));
    // Starting up must leave the disk alone. The file first appears with the exit below.
    EXPECT_FALSE(QFile::exists(Path()));

    Exit();
    EXPECT_EQ(Written(), kDefaultFile);
    EXPECT_EQ(ends(), 1);
}

TEST_F(WindowStartupTest, StoredChannelIsReadThroughTheNumberReaderAndItsBuffer) {
    struct Case {
        const char* stored;
        int value;
    };
    // Reading stops at the first character that is no part of a number, and no number at all reads
    // 0. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. "1234" is cut to three
    // characters before it is read, hence 123 and not 255, while "300" fits, is read whole and
    // then clamped to 255.
    const Case cases[] = {
        {"12abc", 12}, {"abc", 0},    {"2.5", 2},   {"3.5", 4}, {"", 0},
        {" 77 ", 77},  {"1234", 123}, {"300", 255}, {"-5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Color2 stands after the damaged value to show that a bad or overlong Color0 does not
        // disturb the key that follows it.
        Prepare("[Color]\nColor0=" + std::string(c.stored) + "\nColor2=9\n");
        Start();
        EXPECT_EQ(ui().slClr[0]->value(), c.value);
        EXPECT_EQ(ui().txtClr[0]->text(), QString::number(c.value));
        EXPECT_EQ(state().BaseChannels[0], c.value);
        EXPECT_EQ(Centre(ui().Clr[0]->Image()), Rgb(c.value, 0, 0));
        // Red is the lowest byte of a colour and blue the highest of the three: a stored 12 with
        // blue 9 gives 12 + 9 * 65536 = 589836, the number txtMain shows in decimal.
        EXPECT_EQ(state().CurrentColor, Rgb(c.value, 0, 9));
        EXPECT_EQ(ui().txtMain->text(), QString::number(Rgb(c.value, 0, 9)));
    }
}

TEST_F(WindowStartupTest, StoredBrightnessIsCutToFourCharactersAndKeptInRange) {
    struct Case {
        const char* stored;
        int value;
        const char* shown;
    };
    // Four characters leave room for a sign and three digits. "-1000" becomes "-100", which is in
    // range and stays; "-256" fits as it is and is then clamped to -255. The shown text carries a
    // sign even for zero.
    const Case cases[] = {
        {"-1000", -100, "-100"}, {"25", 25, "+25"}, {"999", 255, "+255"},
        {"-256", -255, "-255"},  {"x", 0, "+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prepare("[Color]\nColor0=200\nColor1=100\nColor2=50\nBrightness=" + std::string(c.stored) + "\n");
        Start();
        EXPECT_EQ(ui().slX->value(), c.value);
        EXPECT_EQ(state().Brightness, c.value);
        EXPECT_EQ(ui().txtX->text(), QString::fromLatin1(c.shown));
        // The effective channel is the base plus the brightness, held within 0 to 255. With 25 the
        // channels 200 and 50 become 225 and 75; with -100 they become 100 and 0. ClampValue takes
        // the upper bound before the lower one.
        EXPECT_EQ(state().Channels[0], ClampValue(200 + c.value, 255, 0));
        EXPECT_EQ(state().Channels[2], ClampValue(50 + c.value, 255, 0));
        // The channel's text box keeps the base value; brightness does not alter what the user
        // entered.
        EXPECT_EQ(ui().txtClr[0]->text(), QStringLiteral("200"));
    }
}

TEST_F(WindowStartupTest, ActiveEndTakesTheCurrentColourAndTheOtherKeepsItsStoredOne) {
    struct Case {
        const char* activeEnd;
        std::size_t active;
    };
    const ColorRef current = Rgb(10, 20, 30);
    for (const Case c : {Case{"0", 0}, Case{"1", 1}}) {
        SCOPED_TRACE(c.activeEnd);
        // [View] comes last in the prepared lines so that the Active Gradient line appended after
        // them falls into that section.
        Prepare(Lines({"[Color]", "Color0=10", "Color1=20", "Color2=30", "Gradient0=16777215",
                       "Gradient1=16711680", "[View]"}) +
                "Active Gradient=" + c.activeEnd + "\n");
        Start();
        const std::size_t other = 1 - c.active;
        // The stored numbers 16777215 and 16711680 in hexadecimal, indexed by gradient end.
        const ColorRef stored[] = {0xFFFFFF, 0xFF0000};
        EXPECT_EQ(state().ActiveEnd, c.active);
        EXPECT_EQ(state().GradientEnds[c.active], current);
        EXPECT_EQ(state().GradientEnds[other], stored[other]);
        EXPECT_EQ(Centre(ui().picGradClr[c.active]->Image()), current);
        EXPECT_EQ(Centre(ui().picGradClr[other]->Image()), stored[other]);
        // The bar runs from the left end's colour in column 1 to the right end's in column 256.
        EXPECT_EQ(ui().picGrad->Image().Pixel(1, 8), state().GradientEnds[0]);
        EXPECT_EQ(ui().picGrad->Image().Pixel(256, 8), state().GradientEnds[1]);
        // The exit writes what the window holds, so the active end's stored colour is replaced in
        // the file by the current one: Rgb(10, 20, 30) is 10 + 20 * 256 + 30 * 65536 = 1971210.
        // The other end keeps its number.
        Exit();
        const std::string line = c.active == 0 ? "Gradient0=1971210\nGradient1=16711680\n"
                                               : "Gradient0=16777215\nGradient1=1971210\n";
        EXPECT_NE(Written().find(line), std::string::npos) << Written();
    }
}

TEST_F(WindowStartupTest, WhiteOfEightDigitsFitsTheGradientBuffer) {
    // The right end is made active so that the stored left one is not overwritten by the current
    // colour. Cut to seven characters the value would read 1677721, which is no longer white.
    Prepare("[Color]\nGradient0=16777215\n[View]\nActive Gradient=1\n");
    Start();
    EXPECT_EQ(state().GradientEnds[0], 0xFFFFFFu);
    EXPECT_EQ(Centre(ui().picGradClr[0]->Image()), 0xFFFFFFu);
    EXPECT_EQ(ui().picGrad->Image().Pixel(1, 8), 0xFFFFFFu);
    // The current colour is black here, so the bar falls from 255 in column 1 to 0 in column 256,
    // one level a column: column 128 holds 255 - 127 = 128.
    EXPECT_EQ(ui().picGrad->Image().Pixel(128, 8), Rgb(128, 128, 128));
}

TEST_F(WindowStartupTest, SecondTabStartsOnTheSystemPageAndIsWrittenBack) {
    Prepare("[View]\nTab=2\n");
    Form1& f = Start();
    EXPECT_EQ(ui().Tb->SelectedPosition(), 2);
    // Tab positions count from 1 while the pages are an array from 0, so position 2 is picTb[1].
    const QWidget* page = ui().picTb[1];
    // childAt gives the visible child on top at that point. A first page still covering the second
    // would be found here instead, even with the right tab marked as selected.
    const QWidget* seen = f.childAt(page->geometry().center());
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == page || page->isAncestorOf(seen)) << seen->metaObject()->className();
    Exit();
    EXPECT_NE(Written().find("\nTab=2\n"), std::string::npos) << Written();
}

// The system-colour page is made once the first page has been painted, at once when it is the saved page, and
// complete whenever its tab is chosen before that.
TEST_F(WindowStartupTest, TheSystemPageComesAfterTheFirstPaintUnlessItIsWantedSooner) {
    // Complete means the frame and each swatch and label exist. Checking the frame alone would let
    // a half-built page pass.
    const auto complete = [](const Form1& form) {
        const Form1::Controls& u = form.Ui();
        return u.Frame2 != nullptr &&
               std::ranges::none_of(u.Sys, [](const CBox* b) { return b == nullptr; }) &&
               std::ranges::none_of(u.lblSys, [](const QLabel* l) { return l == nullptr; });
    };
    {
        // Built directly instead of through Start, so the window can be examined before it is
        // shown. No file exists yet, which makes the first tab the saved one, and the system page
        // must still be absent.
        Form1 unseen(Path());
        EXPECT_EQ(unseen.Ui().Frame2, nullptr);
        unseen.SetProgramEnd([] {});
        unseen.show();
        // qWaitFor runs the event loop, which the first paint and the building of the page after
        // it need.
        EXPECT_TRUE(QTest::qWaitFor([&] { return complete(unseen); }));
        // The first tab is still chosen, yet the frame counts as visible: isVisible asks whether a
        // widget and its ancestors are shown, not whether something covers them.
        EXPECT_TRUE(unseen.Ui().Frame2->isVisible());
    }
    {
        Form1 unseen(Path());
        unseen.SetProgramEnd([] {});
        // Nothing has been shown and no event loop has run, so the page has to be built within
        // this call. Code that uses the swatches right after choosing the tab relies on that.
        unseen.Ui().Tb->SelectPosition(2);
        ASSERT_TRUE(complete(unseen));
        // Its swatches answer a press as soon as they are there.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the press before it returns, so the colour can be checked on the next
        // line without waiting.
        QCoreApplication::sendEvent(unseen.Ui().Sys[1], &press);
        EXPECT_EQ(unseen.State().CurrentColor, SystemColor(1).value());
    }
    Prepare("[View]\nTab=2\n");
    // With the second tab saved, the page must be whole as soon as the constructor returns, before
    // show and without any event.
    Form1 saved(Path());
    saved.SetProgramEnd([] {});
    EXPECT_TRUE(complete(saved));
}

TEST_F(WindowStartupTest, FormatAndByteOrderComeThroughTheirClickHandlers) {
    struct Case {
        const char* file;
        std::size_t format;
        std::size_t byteOrder;
        bool byteOrderEnabled;
        const char* text; // of red 1, green 2, blue 3
    };
    // The colour is 1 + 2 * 256 + 3 * 65536 = 197121. Byte order 0 writes the Hex text red first,
    // 010203, and 1 writes it blue first, 030201. The binary text shows the number itself, so its
    // leading eight bits are blue. Where RGB Mode is left out, order 0 is expected.
    const Case cases[] = {
        {"Format=1\nRGB Mode=1\n", 1, 1, true, "030201"},
        {"Format=1\nRGB Mode=0\n", 1, 0, true, "010203"},
        // Chosen while its buttons are disabled, and kept for the day Hex is chosen.
        {"Format=0\nRGB Mode=1\n", 0, 1, false, "197121"},
        {"Format=3\n", 3, 0, false, "RGB(1,2,3)"},
        {"Format=4\n", 4, 0, false, "000000110000001000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Prepare("[Color]\nColor0=1\nColor1=2\nColor2=3\n[View]\n" + std::string(c.file));
        Start();
        EXPECT_EQ(state().FormatMode, c.format);
        EXPECT_EQ(state().ByteOrder, c.byteOrder);
        EXPECT_TRUE(ui().optDecHex[c.format]->isChecked());
        EXPECT_TRUE(ui().optHex[c.byteOrder]->isChecked());
        // Both buttons follow the format, whichever of them is checked.
        EXPECT_EQ(ui().optHex[0]->isEnabled(), c.byteOrderEnabled);
        EXPECT_EQ(ui().optHex[1]->isEnabled(), c.byteOrderEnabled);
        EXPECT_EQ(ui().txtMain->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(WindowStartupTest, PositionOnTheScreenIsAppliedAsReadAndOneOffEveryScreenIsBroughtBack) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Where the window stands on each axis: as read, or at the screen's first or last place for it.
    enum class Place { AsRead, First, Last };
    struct Case {
        const char* left;
        const char* top;
        int leftTwips;
        int topTwips;
        Place across;
        Place down;
    };
    using enum Place;
    // The two axes are judged apart: -60000 across is brought to the first place while 3000 down
    // stays as read. At 15 twips to a pixel 60000 is 4000 pixels. Where a place is First or Last
    // the twips in the case are 0 and go unused.
    const Case cases[] = {
        {"1500", "1200", 1500, 1200, AsRead, AsRead},
        {"-3000", "0", -3000, 0, AsRead, AsRead}, // partly off, still reachable
        {"60000", "45000", 0, 0, Last, Last},     // saved on a larger monitor
        {"-60000", "3000", 0, 3000, First, AsRead},
        {"999999999", "-99999999", 0, 0, Last, First},
        {"12345678901", "abc", 0, 0, Last, AsRead}, // cut to nine characters; no number reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Prepare("[View]\nLeft=" + std::string(c.left) + "\nTop=" + c.top + "\n");
        Form1& f = Start();
        const QPoint asRead = PixelsAt(c.leftTwips, c.topTwips);
        const auto at = [](Place place, int read, int first, int last) {
            return place == AsRead ? read : (place == First ? first : last);
        };
        // QRect::right() and bottom() name the last pixel inside the rectangle, hence the + 1. On
        // a screen from 0 to 799 a window 300 wide has its last place at 800 - 300 = 500, where it
        // just fits.
        EXPECT_EQ(f.pos(), QPoint(at(c.across, asRead.x(), screen.left(), screen.right() + 1 - f.width()),
                                  at(c.down, asRead.y(), screen.top(), screen.bottom() + 1 - f.height())));
    }
}

// One key stored out of its range or damaged, and what start-up makes of it.
TEST_F(WindowStartupTest, DamagedValuesAreClampedOrFallBackPerKey) {
    using Getter = std::function<std::int64_t(const Form1&)>;
    // The getters bring fields of different types to one 64-bit integer, so a single table can
    // cover them all.
    const Getter red = [](const Form1& f) { return f.State().BaseChannels[0]; };
    const Getter blue = [](const Form1& f) { return f.State().BaseChannels[2]; };
    const Getter tab = [](const Form1& f) { return f.Ui().Tb->SelectedPosition(); };
    const Getter format = [](const Form1& f) { return f.State().FormatMode; };
    const Getter order = [](const Form1& f) { return f.State().ByteOrder; };
    const Getter active = [](const Form1& f) { return f.State().ActiveEnd; };
    // The inactive end, so that the value read survives start-up.
    const Getter right = [](const Form1& f) { return f.State().GradientEnds[1]; };
    struct Case {
        const char* file;
        Getter get;
        std::int64_t value;
    };
    // Two policies show here. Quantities and the tab are clamped to the nearest bound: 999 gives
    // 255, tab 5 gives 2. Choices and gradient colours have no nearest meaning and fall back to 0:
    // format 7, or 16777216, one past 0xFFFFFF. Exponents are read, section and key names ignore
    // case, the first of two equal keys counts, and a last line without a line end is still read.
    const Case cases[] = {
        {"[Color]\nColor0=999\n", red, 255},
        {"[Color]\nColor2=-1\n", blue, 0},
        {"[Color]\nColor0=1e9\n", red, 255},
        {"[View]\nTab=5\n", tab, 2},
        {"[View]\nTab=0\n", tab, 1},
        {"[View]\nTab=-3\n", tab, 1},
        {"[View]\nTab=1.6\n", tab, 2},
        {"[View]\nFormat=7\n", format, 0},
        {"[View]\nFormat=-1\n", format, 0},
        {"[View]\nRGB Mode=2\n", order, 0},
        {"[View]\nActive Gradient=3\n", active, 0},
        {"[View]\nActive Gradient=-1\n", active, 0},
        {"[Color]\nGradient1=16777216\n", right, 0},
        {"[Color]\nGradient1=-1\n", right, 0},
        {"[Color]\nGradient1=999999999\n", right, 0},
        {"[color]\nGRADIENT1=255\n", right, 255},
        {"[Color]\nGradient1=255\nGradient1=65280\n", right, 255},
        {"[Color]\nGradient1=65280", right, 65280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Prepare(c.file);
        const Form1& f = Start();
        EXPECT_EQ(c.get(f), c.value);
    }
}

TEST_F(WindowStartupTest, JunkFileStartsAUsableWindowAndExitLeavesEveryKeyReadable) {
    // The seed is fixed and the standard defines this generator's output, so each run tests the
    // same bytes.
    std::mt19937 random(7);
    std::string junk;
    for (int i = 0; i < 64 * 1024; ++i) {
        junk += static_cast<char>(random() & 0xFF);
    }
    // The leading line feed ends whatever line the junk left open, so the section header stands on
    // its own. The s suffix keeps the NUL and the byte after it; a plain literal would be cut at
    // the NUL. Color1 must still read 4, and the control character in Format is no number and
    // reads 0.
    junk += "\n[Color]\nColor1=4\0\xFF"s + "\n[View]\nFormat=\x01\n";
    Prepare(junk);
    Form1& f = Start();
    EXPECT_EQ(state().BaseChannels[1], 4);
    EXPECT_EQ(state().FormatMode, 0);
    EXPECT_EQ(ui().txtMain->text(), QString::number(state().CurrentColor));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(kExpectedCaption));

    TypeInto(ui().txtClr[0], QStringLiteral("77"));
    EXPECT_EQ(state().BaseChannels[0], 77);
    // Taken from the running window after the typing, because the left end is active and has
    // followed the new red value. It is compared below with what the exit stored.
    const auto leftEnd = static_cast<std::int32_t>(state().GradientEnds[0]);
    Exit();
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(ReadSetting(SettingKey::Color0, Path()).whole, 77);
    EXPECT_EQ(ReadSetting(SettingKey::Color1, Path()).whole, 4);
    EXPECT_EQ(ReadSetting(SettingKey::Gradient0, Path()).whole, leftEnd);
    EXPECT_EQ(ReadSetting(SettingKey::Tab, Path()).whole, 1);
}

TEST_F(WindowStartupTest, FirstExitWritesTheExampleFileByteForByte) {
    Start();
    TypeInto(ui().txtClr[0], QStringLiteral("255"));
    TypeInto(ui().txtClr[1], QStringLiteral("128"));
    Choose(ui().optDecHex[1]);
    // The right end white while the left one stays active, as an earlier choice on the right end leaves it.
    ASSERT_TRUE(form().PaintGradientEnd(1, 0xFFFFFF));
    // The order of the two calls matters: the end painted last stays active, and the expected file
    // has Active Gradient=0. The current colour is 255 + 128 * 256 = 33023, the file's Gradient0.
    ASSERT_TRUE(form().PaintGradientEnd(0, state().CurrentColor));
    form().move(PixelsAt(1500, 1200));
    EXPECT_EQ(ui().txtMain->text(), QStringLiteral("FF8000"));
    EXPECT_FALSE(QFile::exists(Path()));
    Exit();
    EXPECT_EQ(Written(), kExampleFile);
}

TEST_F(WindowStartupTest, EveryKeyInRangeIsWrittenBackAsItWasRead) {
    // Files as the program writes them; the active end holds the current colour, the position is whole
    // pixels.
    const std::string files[] = {
        kExampleFile,
        kDefaultFile,
        Lines({"[Color]", "Color0=12", "Color1=34", "Color2=56", "Brightness=-7", "Gradient0=1193046",
               "Gradient1=3218181", "[View]", "Tab=2", "Format=4", "Left=2985", "Top=-450", "RGB Mode=1",
               "Active Gradient=1"}),
        Lines({"[Color]", "Color0=255", "Color1=255", "Color2=255", "Brightness=255", "Gradient0=16777215",
               "Gradient1=0", "[View]", "Tab=1", "Format=3", "Left=0", "Top=0", "RGB Mode=1",
               "Active Gradient=0"}),
        Lines({"[Color]", "Color0=0", "Color1=200", "Color2=0", "Brightness=-255", "Gradient0=0",
               "Gradient1=0", "[View]", "Tab=2", "Format=2", "Left=15", "Top=30", "RGB Mode=0",
               "Active Gradient=1"}),
    };
    // A file survives unchanged only if its active end agrees with its channels. In the third one
    // 12, 34 and 56 at brightness -7 give 5, 27 and 49, that is 5 + 27 * 256 + 49 * 65536 =
    // 3218181, stored as Gradient1 with end 1 active. Its position, 2985 and -450, is 199 and -30
    // pixels at 15 twips each, so no rounding shifts it.
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Prepare(file);
        Start();
        Exit();
        EXPECT_EQ(Written(), file);
    }
}

TEST_F(WindowStartupTest, WindowsLineEndingsAndForeignLinesAreKept) {
    std::string file = "; kept\r\n[Other]\r\nx=1\r\n";
    for (const char* line :
         {"[Color]", "Color0=3", "Color1=2", "Color2=1", "Brightness=0", "Gradient0=66051", "Gradient1=0",
          "[View]", "Tab=1", "Format=0", "Left=150", "Top=150", "RGB Mode=0", "Active Gradient=0"}) {
        file += std::string(line) + "\r\n";
    }
    // Gradient0 is 3 + 2 * 256 + 1 * 65536 = 66051, the current colour of the active left end. No
    // value changes, so any difference after the exit comes from how lines are rewritten.
    Prepare(file);
    Start();
    EXPECT_EQ(state().CurrentColor, Rgb(3, 2, 1));
    Exit();
    EXPECT_EQ(Written(), file);
}

TEST_F(WindowStartupTest, CloseBoxWritesWhatExitWrites) {
    // The gradient keys are left out and the [View] keys stand in another order than a new file
    // has, so the result also shows where missing keys go and that present ones keep their place.
    const std::string start =
        Lines({"[Color]", "Color0=40", "Color1=50", "Color2=60", "Brightness=5", "[View]", "Tab=2",
               "Format=1", "RGB Mode=1", "Left=600", "Top=900", "Active Gradient=1"});
    std::string byExit;
    std::string byCloseBox;
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        // Written anew for both passes, since the first exit has already changed the file.
        Prepare(start);
        Form1& f = Start();
        // A change from the stored 5 makes sure the result comes from the window and is not just
        // the prepared file left as it was.
        TypeInto(ui().txtX, QStringLiteral("-9"));
        closeBox ? CloseBox() : Exit();
        // ends() counts on across the windows of one test: 1 after the first pass, 2 after the
        // second.
        EXPECT_EQ(ends(), closeBox ? 2 : 1);
        EXPECT_FALSE(f.isVisible());
        (closeBox ? byCloseBox : byExit) = Written();
    }
    EXPECT_EQ(byCloseBox, byExit);
    // Keys missing from the file go to the end of their section.
    const std::string current = std::to_string(Rgb(31, 41, 51));
    EXPECT_EQ(
        byExit,
        Lines({"[Color]", "Color0=40", "Color1=50", "Color2=60", "Brightness=-9", "Gradient0=0"}) +
            "Gradient1=" + current + "\n" +
            Lines({"[View]", "Tab=2", "Format=1", "RGB Mode=1", "Left=600", "Top=900", "Active Gradient=1"}));
}

// Between changes the settings reach the file on their own, as Exit would write them: an end that runs none
// of the program's code loses nothing once the window has been still for a moment.
TEST_F(WindowStartupTest, StillWindowWritesWhatExitWrites) {
    const std::string start = Lines({"[Color]", "Color0=40", "[View]", "Format=1", "Left=600", "Top=900"});
    Prepare(start);
    Form1& f = Start();
    // What start-up made of the file is no change.
    EXPECT_FALSE(f.IsIdleSavePending());
    TypeInto(ui().txtX, QStringLiteral("-9"));
    ui().Tb->SelectPosition(2);
    EXPECT_TRUE(f.IsIdleSavePending());
    // The changes are pending but not yet on disk: saving waits for the window to be still and
    // does not follow each keystroke.
    EXPECT_EQ(Written(), start);
    // The wait ends as soon as the file differs; four times the delay is just the upper limit,
    // with room for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Written() != start; }, 4 * int(Form1::kIdleSaveDelay.count())));
    EXPECT_FALSE(f.IsIdleSavePending());
    const std::string still = Written();
    Exit();
    // The exit has nothing left to add, so a run cut off after the idle save would leave the same
    // file.
    EXPECT_EQ(Written(), still);
    EXPECT_NE(still.find("\nBrightness=-9\n"), std::string::npos) << still;
    EXPECT_NE(still.find("\nTab=2\n"), std::string::npos) << still;
}

TEST_F(WindowStartupTest, AnotherCloseRequestAfterShutDownWritesNothingMore) {
    Start();
    Exit();
    ASSERT_EQ(ends(), 1);
    // With the file gone, a second write would show as a new file.
    ASSERT_TRUE(QFile::remove(Path()));
    QCloseEvent again;
    QCoreApplication::sendEvent(&form(), &again);
    EXPECT_TRUE(again.isAccepted());
    EXPECT_EQ(ends(), 1);
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(WindowStartupTest, ChannelValuesWrittenAreTheSliderValuesNotTheEffectiveOnes) {
    Start();
    TypeInto(ui().txtClr[0], QStringLiteral("200"));
    TypeInto(ui().txtX, QStringLiteral("100"));
    // Makes sure the two values really differ before the exit: 200 + 100 is 300, shown as 255.
    // Storing 255 would add the brightness a second time at the next start.
    ASSERT_EQ(Centre(ui().Clr[0]->Image()), Rgb(255, 0, 0));
    Exit();
    EXPECT_NE(Written().find("\nColor0=200\n"), std::string::npos) << Written();
    EXPECT_NE(Written().find("\nBrightness=100\n"), std::string::npos) << Written();
}

TEST_F(WindowStartupTest, ExitGoesAheadWhenTheFileCannotBeWritten) {
    // A folder in the way of the file name: nothing can replace it, whoever runs the test.
    ASSERT_TRUE(QDir(QFileInfo(Path()).path()).mkdir(QStringLiteral("Ostrel.ini")));
    // Reading fails here as well, and start-up takes the defaults.
    Start();
    EXPECT_EQ(state().CurrentColor, 0u);
    Exit();
    // The end of the program must not depend on the write, or an unwritable file would keep the
    // window open for good.
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(WindowStartupTest, TerminationSignalsEndTheProgramAsTheCloseBoxDoes) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Removed so that the value found at the end of the pass was written in this pass and not
        // by the signal before.
        QFile::remove(Path());
        const int endsBefore = ends();
        Form1& f = Start();
        // Must exist before raise(): the default action of these three signals ends the process,
        // and the test run with it. It goes out of scope with each pass, so the next window gets
        // its own.
        const SettingsGuard guard(f);
        TypeInto(ui().txtClr[1], QStringLiteral("7"));
        ASSERT_EQ(::raise(signal), 0);
        // The shut-down runs from the event loop after raise() has returned, so the loop has to
        // turn before the count goes up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends() == endsBefore + 1; }));
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(ReadSetting(SettingKey::Color1, Path()).whole, 7);
    }
}

TEST_F(WindowStartupTest, TheEndOfTheSessionWritesTheSettings) {
    Form1& f = Start();
    const SettingsGuard guard(f);
    TypeInto(ui().txtClr[0], QStringLiteral("12"));
    // What the session's end makes the application do; the window stays until the loop is left.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    // The settings are on disk although the window has not shut down, which is why the count of
    // ends is still 0.
    EXPECT_EQ(ReadSetting(SettingKey::Color0, Path()).whole, 12);
    EXPECT_EQ(ends(), 0);
    // The shut-down writes again, with what changed since.
    TypeInto(ui().txtClr[0], QStringLiteral("13"));
    // The earlier write must not count as the shut-down: this one still has to store 13 and end
    // the program once.
    Exit();
    EXPECT_EQ(ReadSetting(SettingKey::Color0, Path()).whole, 13);
    EXPECT_EQ(ends(), 1);
}

} // namespace
} // namespace ambrel::test
