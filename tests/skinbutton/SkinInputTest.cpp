// Mouse tracking, keyboard rules and access keys, through real input events.
#include "SkinButtonSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace ambrel::test {
namespace {

// A spot of the face that the caption never reaches: the fill shows whether the face is pressed.
bool ShowsPressed(const CSkinButton& button) {
    return button.Image().Pixel(8, 8) == 0x00666666u;
}
// Not the negation of ShowsPressed: a face of another colour at that spot fails both checks, so a
// test that expects one of them also catches a face that was never built.
bool ShowsNormal(const CSkinButton& button) {
    return button.Image().Pixel(8, 8) == 0x00C7C7C7u;
}

// A window holding one main-window button at (20, 20); input goes through the window as the platform's would.
class Host : public ::testing::Test {
protected:
    // Runs before each test with a new window. The waits are asserted because a failure here makes
    // the framework skip the test body, which would otherwise send input to a window that cannot
    // take it.
    void SetUp() override {
        window.resize(300, 120);
        button = new CSkinButton(&window);
        button->setGeometry(20, 20, 105, 28);
        button->ReadProperties(MainWindowButtonBag(QStringLiteral("В&ыход")));
        edit = new QLineEdit(&window);
        edit->setGeometry(150, 20, 100, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Null until the window has a native handle, which showing it in SetUp brings about.
    QWindow* Win() { return window.windowHandle(); }
    // Turns a point of the button into one of the window: At(50, 14) is (70, 34), and At(60, -10)
    // is (80, 10), just above the button.
    static QPoint At(int x, int y) { return {20 + x, 20 + y}; }

    QWidget window;
    CSkinButton* button = nullptr;
    QLineEdit* edit = nullptr;
};

// Two rounds on the same button, each with new spies: the first releases inside and must click,
// the second releases above the button and must not. The check for the normal face at the top of
// each round also shows that the round before left nothing behind.
TEST_F(Host, PressDragOutDragBackRelease) {
    for (const bool releaseInside : {true, false}) {
        SCOPED_TRACE(releaseInside);
        QSignalSpy down(button, &CSkinButton::MouseDown);
        QSignalSpy up(button, &CSkinButton::MouseUp);
        QSignalSpy click(button, &CSkinButton::Click);
        ASSERT_TRUE(ShowsNormal(*button));

        QTest::mousePress(Win(), Qt::LeftButton, {}, At(50, 14));
        EXPECT_TRUE(ShowsPressed(*button));
        QTest::mouseMove(Win(), At(52, 15));
        EXPECT_TRUE(ShowsPressed(*button));
        // x = 140 is past the button's width of 105. In the window this is (160, 35), a point over
        // the line edit, yet the move still goes to the button because Qt keeps sending mouse
        // events to the widget that was pressed.
        QTest::mouseMove(Win(), At(140, 15));
        EXPECT_TRUE(ShowsNormal(*button));
        QTest::mouseMove(Win(), At(60, 10));
        EXPECT_TRUE(ShowsPressed(*button));
        if (!releaseInside) {
            QTest::mouseMove(Win(), At(60, -10));
            EXPECT_TRUE(ShowsNormal(*button));
        }
        const QPoint end = releaseInside ? At(60, 10) : At(60, -10);
        QTest::mouseRelease(Win(), Qt::LeftButton, {}, end);
        EXPECT_TRUE(ShowsNormal(*button));

        ASSERT_EQ(down.count(), 1);
        ASSERT_EQ(up.count(), 1);
        // The arguments are the mouse button (1 for left, 2 for right), the modifier state, and
        // then x and y in the button's own coordinates: the press at window point (70, 34) arrives
        // as 50 and 14.
        EXPECT_EQ(down.at(0).at(0).toInt(), 1);
        EXPECT_EQ(down.at(0).at(1).toInt(), 0);
        EXPECT_FLOAT_EQ(down.at(0).at(2).toFloat(), 50.0f);
        EXPECT_FLOAT_EQ(down.at(0).at(3).toFloat(), 14.0f);
        EXPECT_EQ(up.at(0).at(0).toInt(), 1);
        EXPECT_EQ(click.count(), releaseInside ? 1 : 0);
    }
}

// The press shows the pressed face, so the very first move, straight out of the button, shows the normal one.
TEST_F(Host, PressThenStraightOut) {
    QSignalSpy click(button, &CSkinButton::Click);
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(50, 14));
    ASSERT_TRUE(ShowsPressed(*button));
    // No move inside comes first, so this fails if the press itself does not tell the tracking
    // that the pressed face is up.
    QTest::mouseMove(Win(), At(140, 15));
    EXPECT_TRUE(ShowsNormal(*button));
    QTest::mouseMove(Win(), At(50, 14));
    EXPECT_TRUE(ShowsPressed(*button));
    QTest::mouseMove(Win(), At(50, -10));
    EXPECT_TRUE(ShowsNormal(*button));
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(50, -10));
    EXPECT_TRUE(ShowsNormal(*button));
    EXPECT_EQ(click.count(), 0);
}

TEST_F(Host, ShiftStateReachesTheEvents) {
    QSignalSpy down(button, &CSkinButton::MouseDown);
    QTest::mousePress(Win(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, At(30, 10));
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(30, 10));
    ASSERT_EQ(down.count(), 1);
    // The modifier argument is 0 with no keys held, as in the drag test, and 3 with Shift and Ctrl
    // together.
    EXPECT_EQ(down.at(0).at(1).toInt(), 3);
}

TEST_F(Host, RightButtonShowsPressedFaceUntilReleaseWithoutTracking) {
    QSignalSpy down(button, &CSkinButton::MouseDown);
    QSignalSpy up(button, &CSkinButton::MouseUp);
    QSignalSpy click(button, &CSkinButton::Click);
    QTest::mousePress(Win(), Qt::RightButton, {}, At(50, 14));
    EXPECT_TRUE(ShowsPressed(*button));
    // The same move that brings back the normal face under the left button changes nothing here;
    // only the release does. The release is reported with button 2 but makes no click, even though
    // it happens inside.
    QTest::mouseMove(Win(), At(140, 15));
    EXPECT_TRUE(ShowsPressed(*button));
    QTest::mouseMove(Win(), At(50, 14));
    EXPECT_TRUE(ShowsPressed(*button));
    QTest::mouseRelease(Win(), Qt::RightButton, {}, At(50, 14));
    EXPECT_TRUE(ShowsNormal(*button));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 2);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(0).toInt(), 2);
    EXPECT_EQ(click.count(), 0);
}

// Two buttons held: each press and release is reported, the region lives until the last release, and
// tracking goes on while the left button alone is held again. Tracking still believes the pressed face
// shown after the right release (a release does not reset it), so it takes a move out and back in.
TEST_F(Host, SecondPressWhileHeld) {
    QSignalSpy down(button, &CSkinButton::MouseDown);
    QSignalSpy up(button, &CSkinButton::MouseUp);
    QSignalSpy click(button, &CSkinButton::Click);
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(50, 14));
    QTest::mouseMove(Win(), At(51, 14));
    QTest::mousePress(Win(), Qt::RightButton, {}, At(51, 14));
    EXPECT_TRUE(ShowsPressed(*button));
    QTest::mouseRelease(Win(), Qt::RightButton, {}, At(51, 14));
    EXPECT_TRUE(ShowsNormal(*button));
    // A move that stays inside crosses no edge, so the tracking sees nothing to change and the
    // normal face stays. Leaving at x = 150 makes it note the outside, and coming back at x = 56
    // is then a real change that shows the pressed face.
    QTest::mouseMove(Win(), At(55, 14));
    EXPECT_TRUE(ShowsNormal(*button));
    QTest::mouseMove(Win(), At(150, 14));
    EXPECT_TRUE(ShowsNormal(*button));
    QTest::mouseMove(Win(), At(56, 14));
    EXPECT_TRUE(ShowsPressed(*button));
    QTest::mouseMove(Win(), At(150, 14));
    EXPECT_TRUE(ShowsNormal(*button));
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(150, 14));
    EXPECT_TRUE(ShowsNormal(*button));
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(click.count(), 0);

    // The next press starts afresh.
    QTest::mouseClick(Win(), Qt::LeftButton, {}, At(50, 14));
    // The counts run on from the two presses and releases above, so one whole click makes 3 and 3.
    // It is the first click, since the left button was let go outside before.
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(down.count(), 3);
    EXPECT_EQ(up.count(), 3);
}

TEST_F(Host, PressesDoNotTouchTheSkin) {
    const std::uint64_t before = button->SkinAccessCount();
    // Shows that the counter moves at all; without this the equality at the end would also hold
    // for a counter stuck at zero.
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(Win(), Qt::LeftButton, {}, At(50, 14));
        QTest::mouseMove(Win(), At(51, 14));
        QTest::mouseMove(Win(), At(150, 14));
        QTest::mouseMove(Win(), At(50, 14));
        QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(50, 14));
    }
    // Three rounds of press, leave, return and release have switched the face many times, so an
    // unchanged count means the switches use faces that were already built.
    EXPECT_EQ(button->SkinAccessCount(), before);
}

// One row of the key table: the two flags to set, the key to send and the clicks expected once it
// is released.
struct KeyCase {
    bool defaultOK;
    bool defaultCancel;
    Qt::Key key;
    int clicks;
};

// Return and the keypad's Enter belong to DefaultOK and Escape to DefaultCancel. Space clicks in
// no row, unlike on an ordinary Qt push button.
TEST_F(Host, EnterAndEscapeOnReleaseWhileFocused) {
    const std::array cases{
        KeyCase{true, false, Qt::Key_Return, 1},  KeyCase{true, false, Qt::Key_Enter, 1},
        KeyCase{true, false, Qt::Key_Escape, 0},  KeyCase{true, false, Qt::Key_Space, 0},
        KeyCase{false, true, Qt::Key_Escape, 1},  KeyCase{false, true, Qt::Key_Return, 0},
        KeyCase{false, true, Qt::Key_Space, 0},   KeyCase{false, false, Qt::Key_Return, 0},
        KeyCase{false, false, Qt::Key_Escape, 0}, KeyCase{false, false, Qt::Key_Space, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.defaultOK << c.defaultCancel << " key " << c.key);
        // Both flags are written in every round because the button is shared by all rows. Writing
        // false clears only the flag itself, so the second call does not undo a true written by
        // the first.
        button->DefaultOK(c.defaultOK);
        button->DefaultCancel(c.defaultCancel);
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        QSignalSpy click(button, &CSkinButton::Click);
        // With a null widget QTest sends the key to the widget that has the focus, so the same
        // call reaches the button here and the line edit further down. The cast picks the QWidget
        // overload, as a bare nullptr would fit the QWindow one too.
        QTest::keyPress(static_cast<QWidget*>(nullptr), c.key);
        // The press alone must not click; the click belongs to the release.
        EXPECT_EQ(click.count(), 0);
        QTest::keyRelease(static_cast<QWidget*>(nullptr), c.key);
        EXPECT_EQ(click.count(), c.clicks);

        // Somewhere else the keys belong to that control.
        edit->setFocus();
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key);
        EXPECT_EQ(click.count(), c.clicks);
    }
}

TEST_F(Host, ClickTakesTheFocusAndDrawsNoMark) {
    const Surface before = button->Image();
    QTest::mouseClick(Win(), Qt::LeftButton, {}, At(50, 14));
    EXPECT_TRUE(button->hasFocus());
    // Compared pixel by pixel, so even a thin focus frame, or a pressed face left behind, would
    // fail.
    EXPECT_EQ(button->Image().Image(), before.Image());
}

// Setting one flag to true clears the other, while setting one to false leaves the other alone. So
// OK on, then Cancel on, ends with Cancel only; OK on, then Cancel off, keeps OK; OK on, then off,
// leaves neither.
TEST(DefaultKeys, NeverBothSet) {
    struct Step {
        bool ok;
        bool value;
    };
    struct Case {
        std::vector<Step> steps;
        bool ok;
        bool cancel;
    };
    const std::array cases{
        Case{{{true, true}, {false, true}}, false, true},  Case{{{false, true}, {true, true}}, true, false},
        Case{{{true, true}, {false, false}}, true, false}, Case{{{false, true}, {true, false}}, false, true},
        Case{{{true, true}, {true, false}}, false, false},
    };
    for (const Case& c : cases) {
        CSkinButton button;
        for (const Step& s : c.steps) {
            if (s.ok) {
                button.DefaultOK(s.value);
            } else {
                button.DefaultCancel(s.value);
            }
        }
        EXPECT_EQ(button.DefaultOK(), c.ok);
        EXPECT_EQ(button.DefaultCancel(), c.cancel);
    }
}

// The text holds the letter in lower case and then in upper case, so a digit appears twice: "1&2"
// gives "22". Without an ampersand the first letter is used, an ampersand at the very end gives no
// key, and a doubled one does not count: "A&&B&c" gives the c.
TEST(AccessKeys, TakenFromTheLastAmpersand) {
    const std::array<std::pair<const char*, const char*>, 9> cases{{
        {"&Выбрать...", "вВ"},
        {"&Скопировать", "сС"},
        {"В&ыход", "ыЫ"},
        {"&О программе...", "оО"},
        {"Выход", "вВ"},
        {"Выход&", ""},
        {"A&&B&c", "cC"},
        {"Fish && &Chips", "cC"},
        {"1&2", "22"},
    }};
    for (const auto& [caption, keys] : cases) {
        CSkinButton button;
        button.ButtonCaption(QString::fromUtf8(caption));
        EXPECT_EQ(button.AccessKeyText(), QString::fromUtf8(keys)) << caption;
    }
}

// An empty caption leaves the keys as they were, and so does a new caption while a default key is
// set. Clearing the default key takes them from the caption now in force, which is why the last
// step gives "сС" without another caption write.
TEST(AccessKeys, KeptByAnEmptyCaptionAndWhileADefaultKeyIsSet) {
    CSkinButton button;
    button.ButtonCaption(QStringLiteral("В&ыход"));
    button.ButtonCaption(QString());
    EXPECT_EQ(button.AccessKeyText(), QStringLiteral("ыЫ"));
    button.DefaultOK(true);
    button.ButtonCaption(QStringLiteral("&Скопировать"));
    EXPECT_EQ(button.AccessKeyText(), QStringLiteral("ыЫ"));
    button.DefaultOK(false);
    EXPECT_EQ(button.AccessKeyText(), QStringLiteral("сС"));
}

// The main window's four buttons: Alt with the Cyrillic letter in either case, Shift held or not, clicks its
// button only.
TEST(AccessKeys, AltWithCyrillicLetterInEitherCase) {
    CommandButtonRow row;
    // Shortcuts are matched only in the active window, so without this the rows that expect no
    // click would pass for the wrong reason.
    ASSERT_TRUE(row.ShowActive());

    // The clicks are running totals after this press and not those of the press alone, so the rows
    // depend on their order.
    struct Press {
        char16_t letter;
        Qt::KeyboardModifiers modifiers;
        std::array<int, 4> clicks;
    };
    // The first two rows take the third button from 1 to 2 with either case of its letter. A row
    // that repeats the totals of the one before expects no click, as for the bare letter without
    // Alt, or for a letter that no caption uses.
    const std::array presses{
        Press{u'ы', Qt::AltModifier, {0, 0, 1, 0}},
        Press{u'Ы', Qt::AltModifier, {0, 0, 2, 0}},
        Press{u'в', Qt::AltModifier, {1, 0, 2, 0}},
        Press{u'С', Qt::AltModifier, {1, 1, 2, 0}},
        Press{u'о', Qt::AltModifier, {1, 1, 2, 1}},
        Press{u'ы', Qt::NoModifier, {1, 1, 2, 1}},
        Press{u'х', Qt::AltModifier, {1, 1, 2, 1}},
        // With Shift, or with Caps Lock (which gives the other case of the letter and no modifier of its
        // own), or both.
        Press{u'Ы', Qt::AltModifier | Qt::ShiftModifier, {1, 1, 3, 1}},
        Press{u'с', Qt::AltModifier | Qt::ShiftModifier, {1, 2, 3, 1}},
        Press{u'В', Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier, {2, 2, 3, 1}},
        // Ctrl or Meta make another shortcut of it.
        Press{u'ы', Qt::AltModifier | Qt::ControlModifier, {2, 2, 3, 1}},
        Press{u'ы', Qt::AltModifier | Qt::MetaModifier, {2, 2, 3, 1}},
        Press{u'Ы', Qt::ShiftModifier, {2, 2, 3, 1}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(QString(QChar(p.letter)).toStdString());
        // keyClick takes Latin keys only; this is its path with the letter's own key code and text.
        QTest::sendKeyEvent(QTest::Click, &row.window, static_cast<Qt::Key>(p.letter),
                            QString(QChar(p.letter)), p.modifiers);
        EXPECT_EQ(row.Clicks(), p.clicks);
    }

    // Disabled, the button ignores its access key.
    row.buttons[2]->Enabled(false);
    QTest::sendKeyEvent(QTest::Click, &row.window, static_cast<Qt::Key>(u'Ы'), QStringLiteral("Ы"),
                        Qt::AltModifier);
    // The same totals as after the last row: the third button would have gone from 3 to 4 had it
    // still been enabled.
    EXPECT_EQ(row.Clicks(), (std::array<int, 4>{2, 2, 3, 1}));
}

// DefaultOK is saved as true so that Return has something to trigger; the test then shows that
// being disabled comes before the default key as well as the mouse.
TEST(Disabled, SavedDisabledTakesNoInput) {
    QWidget window;
    window.resize(200, 60);
    auto* button = new CSkinButton(&window);
    button->setGeometry(10, 10, 105, 28);
    PropertyBag bag = MainWindowButtonBag(QStringLiteral("В&ыход"));
    bag.Set(QStringLiteral("Enabled"), false);
    bag.Set(QStringLiteral("DefaultOK"), true);
    button->ReadProperties(bag);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy down(button, &CSkinButton::MouseDown);
    QSignalSpy click(button, &CSkinButton::Click);
    const Surface before = button->Image();
    // Window coordinates again: with the button at (10, 10) this hits it at (40, 10).
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(button->Image().Image(), before.Image());
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(down.count(), 0);
    EXPECT_EQ(click.count(), 0);
    EXPECT_FALSE(button->hasFocus());
}

} // namespace
} // namespace ambrel::test
