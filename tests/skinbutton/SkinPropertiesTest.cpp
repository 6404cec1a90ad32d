// Properties of the button: defaults, what each write does, and the saved form.
#include "SkinButtonSupport.h"
#include "platform/drawing/SystemColors.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace ambrel::test {
namespace {

// Takes the first argument of each recorded signal, the property's name, in the order sent.
// Repeats are kept, so comparing the list with an expected one also checks the order and how often
// a name was sent.
QStringList ChangedNames(const QSignalSpy& spy) {
    QStringList names;
    for (const QList<QVariant>& args : spy) {
        names << args.at(0).toString();
    }
    return names;
}

TEST(Properties, NewInstanceDefaults) {
    QWidget form;
    // Set before the button exists and unlike a usual application font, so the font check further
    // down shows that the default comes from the parent form.
    form.setFont(QFont(QStringLiteral("Serif"), 11));
    CSkinButton button(&form);
    // InitProperties takes the default caption from the object name, so the name has to be set
    // first. It holds no ampersand, hence the empty access key text below.
    button.setObjectName(QStringLiteral("CSkinButton1"));
    QSignalSpy changed(&button, &CSkinButton::PropertyChanged);
    button.InitProperties();
    // The spy was connected before InitProperties, so a count of zero means the defaults are put
    // in place without announcing them as changes.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(button.ButtonCaption(), QStringLiteral("CSkinButton1"));
    EXPECT_EQ(button.AccessKeyText(), QString());
    EXPECT_FALSE(button.DefaultCancel());
    EXPECT_FALSE(button.DefaultOK());
    EXPECT_EQ(button.TextColor(), 0x80000012u);
    EXPECT_EQ(button.PressedOffsetX(), 1);
    EXPECT_EQ(button.PressedOffsetY(), 1);
    EXPECT_EQ(button.BackColor(), 0x8000000Fu);
    EXPECT_EQ(button.Font(), form.font());
    EXPECT_EQ(button.CellSize(), 6);
    EXPECT_TRUE(button.ExtractPressedOffset());
    EXPECT_TRUE(button.ExtractTextColor());
    EXPECT_TRUE(button.ExtractCellSize());
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.ResId(), 101);
    EXPECT_TRUE(button.ExtractPrTxtClr());
    EXPECT_EQ(button.TextColorPressed(), 0u);
    EXPECT_EQ(button.sizeHint(), QSize(89, 39));
}

// Even a forced Redraw leaves the skin alone until InitProperties or ReadProperties has run. Until
// then the surface shows just the default background, both in the corner and in the middle of the
// 105 x 28 face.
TEST(Properties, NothingIsBuiltBeforeThePropertiesAreKnown) {
    CSkinButton button;
    button.resize(105, 28);
    button.Redraw(true);
    EXPECT_EQ(button.SkinAccessCount(), 0u);
    // The property holds a system colour number while the surface holds plain colours, so the
    // number is translated before it is compared with pixels.
    const ColorRef face = *TranslateDesktopColor(0x8000000F);
    EXPECT_EQ(button.Image().Pixel(0, 0), face);
    EXPECT_EQ(button.Image().Pixel(52, 14), face);
}

// Once a new button has its defaults every Redraw rebuilds; after reading saved ones Redraw(false) only
// shows the normal face.
TEST(Properties, RedrawRebuildsAsTheStartSays) {
    CSkinButton fresh;
    fresh.resize(105, 28);
    fresh.InitProperties();
    fresh.Redraw(false);
    // Taken after the first Redraw, because a count above zero alone would not show that the
    // second call rebuilds too. The second comparison needs the count to grow again.
    const std::uint64_t afterFirst = fresh.SkinAccessCount();
    EXPECT_GT(afterFirst, 0u);
    fresh.Redraw(false);
    EXPECT_GT(fresh.SkinAccessCount(), afterFirst);

    const auto saved = MakeButton(MainWindowButtonBag(QStringLiteral("В&ыход")), {105, 28});
    const Surface normal = saved->Image();
    const std::uint64_t count = saved->SkinAccessCount();
    // The right button is enough to swap the face shown. It stays down over the next
    // Redraw(false), so that call has to bring the normal face back by itself and not through the
    // release.
    QTest::mousePress(saved.get(), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_NE(saved->Image().Image(), normal.Image());
    saved->Redraw(false);
    EXPECT_EQ(saved->Image().Image(), normal.Image());
    QTest::mouseRelease(saved.get(), Qt::RightButton, {}, QPoint(3, 3));
    // Press, Redraw(false) and release together touch the skin no further: the faces already built
    // are only swapped. Redraw(true) below is what loads the skin again.
    EXPECT_EQ(saved->SkinAccessCount(), count);
    saved->Redraw(true);
    EXPECT_GT(saved->SkinAccessCount(), count);
}

// Sized while hidden and then read, a button builds its faces once: being shown delivers no new size. A real
// change of size rebuilds them.
TEST(Properties, FacesAreBuiltOnceAtTheSizeGivenBeforeShowing) {
    QWidget window;
    window.resize(200, 60);
    auto* button = new CSkinButton(&window);
    button->setGeometry(4, 4, 105, 28);
    button->ReadProperties(MainWindowButtonBag(QStringLiteral("В&ыход")));
    // Reading the properties has already built the faces at 105 x 28. This count is the baseline
    // both for showing the window, which must not raise it, and for the resize, which must.
    const std::uint64_t built = button->SkinAccessCount();
    const Surface faces = button->Image();
    window.show();
    // Waits until the window is really on screen, so the events of showing it have arrived before
    // the count is compared. Without the wait a late rebuild could go unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(button->SkinAccessCount(), built);
    EXPECT_EQ(button->Image().Image(), faces.Image());
    button->resize(120, 28);
    EXPECT_GT(button->SkinAccessCount(), built);
    EXPECT_EQ(button->Image().Width(), 120);
}

// One row of the table below: a single write, the names it must announce in order, and whether it
// rebuilds the faces. The name also becomes the suffix of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct WriteCase {
    const char* name;
    std::function<void(CSkinButton&)> write;
    // Leave TextColorPressed out of a row that expects other names: the test strips it from the
    // signals before comparing, so a row listing it next to others could not match.
    QStringList changed;
    bool rebuilds;
};

// GoogleTest finds this by argument lookup and prints the row's name on failure. Without it the
// struct would be shown as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class PropertyWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PropertyWrite, MarksAndRepaintsAsItsRowSays) {
    const WriteCase& c = GetParam();
    PropertyBag bag = MainWindowButtonBag(QStringLiteral("В&ыход"));
    // With these three flags on, a rebuild would write the skin's values back through the
    // properties and add names to the list. Off, the TextColor row sees exactly one name, and the
    // rows ending in On can show what switching a flag adds.
    bag.Set(QStringLiteral("ExtractTextColor"), false);
    bag.Set(QStringLiteral("ExtractPressedOffset"), false);
    bag.Set(QStringLiteral("ExtractCellSize"), false);
    const auto button = MakeButton(bag, {105, 28});
    // Connected only after MakeButton has built the button, so signals from the first build are
    // not counted. The access count is taken here for the same reason.
    QSignalSpy changed(button.get(), &CSkinButton::PropertyChanged);
    const std::uint64_t before = button->SkinAccessCount();
    c.write(*button);
    QStringList names = ChangedNames(changed);
    // A rebuild takes the pressed text colour through its property, which marks it as well.
    if (c.changed != QStringList{QStringLiteral("TextColorPressed")}) {
        names.removeAll(QStringLiteral("TextColorPressed"));
    }
    EXPECT_EQ(names, c.changed);
    // A rebuild loads the skin; the readers alone only read a few pixels.
    EXPECT_EQ(button->SkinAccessCount() > before + 10, c.rebuilds);
}

// A flag switched on announces itself first, then the values it takes from the skin, and rebuilds.
// Switched off, it announces only itself and the faces stay, except for ExtractPrTxtClr, which
// rebuilds. The Off rows write false over false, so a write is announced even when the value does
// not change.
INSTANTIATE_TEST_SUITE_P(
    Rows, PropertyWrite,
    ::testing::Values(
        WriteCase{"DefaultCancel", [](CSkinButton& b) { b.DefaultCancel(true); }, {"DefaultCancel"}, false},
        WriteCase{"DefaultOK", [](CSkinButton& b) { b.DefaultOK(true); }, {"DefaultOK"}, false},
        WriteCase{"ButtonCaption", [](CSkinButton& b) { b.ButtonCaption("x"); }, {"ButtonCaption"}, true},
        WriteCase{"TextColor", [](CSkinButton& b) { b.TextColor(255); }, {"TextColor"}, true},
        WriteCase{"PressedOffsetX", [](CSkinButton& b) { b.PressedOffsetX(3); }, {"PressedOffsetX"}, true},
        WriteCase{"PressedOffsetY", [](CSkinButton& b) { b.PressedOffsetY(3); }, {"PressedOffsetY"}, true},
        WriteCase{"BackColor", [](CSkinButton& b) { b.BackColor(0x123456); }, {"BackColor"}, true},
        WriteCase{"Font", [](CSkinButton& b) { b.Font(QFont("Serif", 12)); }, {"Font"}, true},
        WriteCase{"CellSize", [](CSkinButton& b) { b.CellSize(5); }, {"CellSize"}, true},
        WriteCase{"ExtractPressedOffsetOn",
                  [](CSkinButton& b) { b.ExtractPressedOffset(true); },
                  {"ExtractPressedOffset", "PressedOffsetX", "PressedOffsetY"},
                  true},
        WriteCase{"ExtractPressedOffsetOff",
                  [](CSkinButton& b) { b.ExtractPressedOffset(false); },
                  {"ExtractPressedOffset"},
                  false},
        WriteCase{"ExtractTextColorOn",
                  [](CSkinButton& b) { b.ExtractTextColor(true); },
                  {"ExtractTextColor", "TextColor"},
                  true},
        WriteCase{"ExtractTextColorOff",
                  [](CSkinButton& b) { b.ExtractTextColor(false); },
                  {"ExtractTextColor"},
                  false},
        WriteCase{"ExtractCellSizeOn",
                  [](CSkinButton& b) { b.ExtractCellSize(true); },
                  {"ExtractCellSize", "CellSize"},
                  true},
        WriteCase{"ExtractCellSizeOff",
                  [](CSkinButton& b) { b.ExtractCellSize(false); },
                  {"ExtractCellSize"},
                  false},
        WriteCase{"Enabled", [](CSkinButton& b) { b.Enabled(false); }, {"Enabled"}, true},
        WriteCase{
            "ExtractPrTxtClr", [](CSkinButton& b) { b.ExtractPrTxtClr(false); }, {"ExtractPrTxtClr"}, true},
        WriteCase{"TextColorPressed",
                  [](CSkinButton& b) { b.TextColorPressed(255); },
                  {"TextColorPressed"},
                  false}),
    [](const ::testing::TestParamInfo<WriteCase>& row) { return row.param.name; });

TEST(Properties, ExtractionFlagsTakeTheSkinsValues) {
    PropertyBag bag;
    bag.Set(QStringLiteral("ExtractTextColor"), false);
    bag.Set(QStringLiteral("ExtractPressedOffset"), false);
    bag.Set(QStringLiteral("ExtractCellSize"), false);
    bag.Set(QStringLiteral("TextColor"), 255);
    bag.Set(QStringLiteral("CellSize"), 5);
    const auto button = MakeButton(bag, {105, 28});
    EXPECT_EQ(button->TextColor(), 255u);
    // The bag holds no offset, so this is the default 1, not the skin's 0.
    EXPECT_EQ(button->PressedOffsetX(), 1);
    EXPECT_EQ(button->CellSize(), 5);
    // While a flag is off its property is free.
    button->PressedOffsetX(4);
    EXPECT_EQ(button->PressedOffsetX(), 4);
    // Each switch rebuilds at once, with no Redraw needed: the text colour goes from 255 to
    // 0x0A0A0A, the offsets from 4 and 1 to 0 and 0, and the cell size from 5 to 6.
    button->ExtractTextColor(true);
    button->ExtractPressedOffset(true);
    button->ExtractCellSize(true);
    EXPECT_EQ(button->TextColor(), 0x0A0A0Au);
    EXPECT_EQ(button->PressedOffsetX(), 0);
    EXPECT_EQ(button->PressedOffsetY(), 0);
    EXPECT_EQ(button->CellSize(), 6);
    // While on, the skin overrides a value set at the next rebuild.
    button->TextColor(255);
    EXPECT_EQ(button->TextColor(), 0x0A0A0Au);
}

TEST(Properties, PressedTextColorFollowsItsFlag) {
    // An empty bag leaves ExtractPrTxtClr at its default, which is on. The 255 written next is
    // therefore replaced by the skin's colour before it can be read back.
    const auto button = MakeButton(PropertyBag(), {105, 28});
    button->TextColorPressed(255);
    EXPECT_EQ(button->TextColorPressed(), 0xF2F2F2u);
    button->ExtractPrTxtClr(false);
    button->TextColorPressed(255);
    EXPECT_EQ(button->TextColorPressed(), 255u);
    // A forced rebuild must not bring the skin's colour back while the flag is off.
    button->Redraw(true);
    EXPECT_EQ(button->TextColorPressed(), 255u);
    button->ExtractPrTxtClr(true);
    EXPECT_EQ(button->TextColorPressed(), 0xF2F2F2u);
}

TEST(Properties, ResIdRefusedAtRunTime) {
    const auto button = MakeButton(MainWindowButtonBag(QStringLiteral("В&ыход")), {105, 28});
    QSignalSpy changed(button.get(), &CSkinButton::PropertyChanged);
    const std::uint64_t count = button->SkinAccessCount();
    const PropertyError result = button->ResId(102);
    EXPECT_EQ(result, PropertyError::CantSetAtRunTime);
    // Pins the number behind the enumerator too, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(result), 382);
    EXPECT_EQ(button->ResId(), 101);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(button->SkinAccessCount(), count);

    button->DesignMode(true);
    // In design mode even the id already in use is accepted, announced and loaded again.
    EXPECT_EQ(button->ResId(101), PropertyError::None);
    // ResId has to be announced before any name the rebuild adds. value(0) gives an empty string
    // when nothing was sent, so the check fails cleanly where at(0) would stop the program.
    EXPECT_EQ(ChangedNames(changed).value(0), QStringLiteral("ResId"));
    EXPECT_GT(button->SkinAccessCount(), count);
}

// BackColor is the surface's own colour: one that cannot be shown is refused, set or saved, and the corners
// keep showing the colour in force.
TEST(Properties, BackColorRefusesColoursTheSurfaceCannotShow) {
    PropertyBag bag = MainWindowButtonBag(QStringLiteral("В&ыход"));
    bag.Set(QStringLiteral("BackColor"), 0x00336699u);
    const auto button = MakeButton(bag, {105, 28});
    QSignalSpy changed(button.get(), &CSkinButton::PropertyChanged);
    const std::uint64_t count = button->SkinAccessCount();
    // The last of these has the same low three bytes as the colour in force, 0x336699, and differs
    // only in its top byte. It would look right on the surface if taken, so the check on the
    // property is what catches it.
    for (const ColorRef bad :
         {kInvalidColor, ColorRef{0x80000019}, ColorRef{0x01000005}, ColorRef{0x02336699}}) {
        SCOPED_TRACE(bad);
        button->BackColor(bad);
        EXPECT_EQ(button->BackColor(), 0x00336699u);
        EXPECT_EQ(button->Image().Pixel(0, 0), 0x00336699u);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(button->SkinAccessCount(), count);
    button->BackColor(0x80000005);
    // The property keeps the system colour number as written; only the pixels carry its
    // translation.
    EXPECT_EQ(button->BackColor(), 0x80000005u);
    EXPECT_EQ(button->Image().Pixel(0, 0), *TranslateDesktopColor(0x80000005));

    bag.Set(QStringLiteral("BackColor"), static_cast<qint64>(0x80000019));
    const auto loaded = MakeButton(bag, {105, 28});
    // A refused colour in a saved form has no earlier one to fall back on, so the default
    // background is used.
    EXPECT_EQ(loaded->BackColor(), 0x8000000Fu);
    EXPECT_EQ(loaded->Image().Pixel(0, 0), *TranslateDesktopColor(0x8000000F));
}

TEST(SavedProperties, MainWindowButtonReadsWithoutRegardToCase) {
    auto button = std::make_unique<CSkinButton>();
    QSignalSpy changed(button.get(), &CSkinButton::PropertyChanged);
    button->resize(105, 28);
    button->ReadProperties(MainWindowButtonBag(QStringLiteral("&О программе...")));
    EXPECT_EQ(button->ButtonCaption(), QStringLiteral("&О программе..."));
    // 657930 is 0x0A0A0A and 15921906 is 0xF2F2F2, the same colours the built-in skin gives, so
    // reading and extraction agree here.
    EXPECT_EQ(button->TextColor(), 657930u);
    EXPECT_EQ(button->TextColorPressed(), 15921906u);
    EXPECT_EQ(button->PressedOffsetX(), 0);
    EXPECT_EQ(button->PressedOffsetY(), 0);
    EXPECT_EQ(button->Font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(button->Font().pointSizeF(), 8.25);
    // The letter after the ampersand, in lower case and then in upper case.
    EXPECT_EQ(button->AccessKeyText(), QStringLiteral("оО"));
    // Read straight into the fields; only the rebuild's pressed text colour goes through its property.
    for (const QString& name : ChangedNames(changed)) {
        EXPECT_EQ(name, QStringLiteral("TextColorPressed"));
    }
}

TEST(SavedProperties, WrittenWithoutDefaultsAndReadBack) {
    const auto button = MakeButton(MainWindowButtonBag(QStringLiteral("&Выбрать...")), {108, 28});
    PropertyBag saved;
    button->WriteProperties(saved);
    EXPECT_TRUE(saved.Contains(QStringLiteral("ButtonCaption")));
    EXPECT_TRUE(saved.Contains(QStringLiteral("TextColor")));
    EXPECT_TRUE(saved.Contains(QStringLiteral("TextColorPressed")));
    EXPECT_TRUE(saved.Contains(QStringLiteral("PressedOffsetX")));
    EXPECT_TRUE(saved.Contains(QStringLiteral("PressedOffsetY")));
    EXPECT_TRUE(saved.Contains(QStringLiteral("Font")));
    // Together with the six names above, this proves that nothing else was written. The cell size,
    // for one, is 6 both in the skin and by default, so it is left out.
    EXPECT_EQ(saved.Count(), 6u);
    EXPECT_EQ(saved.Read(QStringLiteral("textcolor"), 0).toLongLong(), 657930);

    const auto again = MakeButton(saved, {108, 28});
    EXPECT_EQ(again->Image().Image(), button->Image().Image());

    CSkinButton plain;
    plain.InitProperties();
    // Writing the caption is what triggers the rebuild here; InitProperties alone leaves the
    // defaults in place. The offsets then go from 1 to 0 and both text colours change, while the
    // empty caption itself is not saved.
    plain.ButtonCaption(QString());
    PropertyBag empty;
    plain.WriteProperties(empty);
    // The rebuild took the skin's values, which differ from the defaults of a new button.
    EXPECT_EQ(empty.Count(), 4u);
    for (const char* name : {"PressedOffsetX", "PressedOffsetY", "TextColor", "TextColorPressed"}) {
        EXPECT_TRUE(empty.Contains(QString::fromLatin1(name))) << name;
    }
}

TEST(SavedProperties, EveryPropertyRoundTrips) {
    PropertyBag bag;
    // DefaultOK is left out on purpose: when both are saved as true, DefaultOK wins and
    // DefaultCancel reads back false, so the two cannot make the round trip together.
    bag.Set(QStringLiteral("DefaultCancel"), true);
    bag.Set(QStringLiteral("ButtonCaption"), QStringLiteral("В&ыход"));
    bag.Set(QStringLiteral("TextColor"), 0x80000008u);
    bag.Set(QStringLiteral("PressedOffsetX"), -3);
    bag.Set(QStringLiteral("PressedOffsetY"), 2);
    bag.Set(QStringLiteral("BackColor"), 0x00102030u);
    bag.Set(QStringLiteral("Font"), QFont(QStringLiteral("Serif"), 10).toString());
    bag.Set(QStringLiteral("CellSize"), 5);
    // The extraction flags are saved as off so that the text colour, offsets and cell size given
    // above survive the build.
    bag.Set(QStringLiteral("ExtractPressedOffset"), false);
    bag.Set(QStringLiteral("ExtractTextColor"), false);
    bag.Set(QStringLiteral("ExtractCellSize"), false);
    bag.Set(QStringLiteral("Enabled"), false);
    bag.Set(QStringLiteral("ResId"), 7);
    bag.Set(QStringLiteral("ExtractPrTxtClr"), false);
    bag.Set(QStringLiteral("TextColorPressed"), 0x00445566u);
    const auto button = MakeButton(bag, {105, 28});
    EXPECT_TRUE(button->DefaultCancel());
    EXPECT_EQ(button->TextColor(), 0x80000008u);
    EXPECT_EQ(button->PressedOffsetX(), -3);
    EXPECT_EQ(button->BackColor(), 0x00102030u);
    EXPECT_EQ(button->Font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(button->CellSize(), 5);
    EXPECT_FALSE(button->Enabled());
    // Reading a saved id works outside design mode, although the property itself refuses a write
    // there.
    EXPECT_EQ(button->ResId(), 7);
    EXPECT_EQ(button->TextColorPressed(), 0x00445566u);
    // DefaultCancel keeps the access keys from before: none were set yet.
    EXPECT_EQ(button->AccessKeyText(), QString());

    PropertyBag saved;
    button->WriteProperties(saved);
    EXPECT_EQ(saved.Count(), 15u);
    // Written in the saved layout's order; DefaultOK keeps its default and is left out.
    EXPECT_EQ(saved.Names(),
              QStringList({"DefaultCancel", "ButtonCaption", "TextColor", "PressedOffsetX", "PressedOffsetY",
                           "BackColor", "Font", "CellSize", "ExtractPressedOffset", "ExtractTextColor",
                           "ExtractCellSize", "Enabled", "ResId", "ExtractPrTxtClr", "TextColorPressed"}));
    const auto again = MakeButton(saved, {105, 28});
    EXPECT_EQ(again->PressedOffsetY(), 2);
    EXPECT_EQ(again->Font(), button->Font());
    EXPECT_EQ(again->TextColorPressed(), 0x00445566u);
    EXPECT_FALSE(again->ExtractPrTxtClr());
}

TEST(SavedProperties, BadValuesReadAsDefaults) {
    PropertyBag bag;
    // Too large for a signed 16-bit offset, which ends at 32767. It must read as the default 1 and
    // not wrap round to -25536.
    bag.Set(QStringLiteral("PressedOffsetX"), 40000);
    bag.Set(QStringLiteral("ResId"), QStringLiteral("abc"));
    bag.Set(QStringLiteral("DefaultOK"), true);
    bag.Set(QStringLiteral("DefaultCancel"), true);
    // Needed for the offset check: with extraction on, the skin's 0 would replace the default 1.
    bag.Set(QStringLiteral("ExtractPressedOffset"), false);
    const auto button = MakeButton(bag, {105, 28});
    EXPECT_EQ(button->PressedOffsetX(), 1);
    EXPECT_EQ(button->ResId(), 101);
    EXPECT_TRUE(button->DefaultOK());
    EXPECT_FALSE(button->DefaultCancel());
}

TEST(CellSize, UnusableSizesGivePlainFaces) {
    // The smallest value is spelled as a subtraction because 2147483648 does not fit an int, and
    // the list needs one type throughout. At the other end, the fill row at twice the cell size
    // would overflow 32 bits.
    for (const std::int32_t size : {0, -1, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(size);
        PropertyBag bag;
        bag.Set(QStringLiteral("ExtractCellSize"), false);
        bag.Set(QStringLiteral("CellSize"), size);
        bag.Set(QStringLiteral("BackColor"), 0x00336699u);
        bag.Set(QStringLiteral("ButtonCaption"), QStringLiteral("В&ыход"));
        const auto button = MakeButton(bag, {105, 28});
        // The size is kept as given, neither clamped nor reset; only the drawing falls back to the
        // background, in the normal and the pressed face alike.
        EXPECT_EQ(button->CellSize(), size);
        EXPECT_EQ(button->Image().Pixel(0, 0), 0x00336699u);
        EXPECT_EQ(button->Image().Pixel(8, 8), 0x00336699u);
        EXPECT_EQ(PressedFace(*button).Pixel(8, 8), 0x00336699u);
    }
}

} // namespace
} // namespace ambrel::test
