// The five format buttons and the two byte-order buttons are two groups of their own: one dot in each, from
// a start with either stored byte order, through clicks, arrow keys and the byte-order pair being disabled.
#include "tests/support/FileBytes.h"
#include "tests/support/FormFixture.h"

#include <string>

namespace ambrel::test {
namespace {

// Colour (18, 52, 86): "123456" in RRGGBB, "563412" in BBGGRR.
std::string SettingsFile(int format, int rgbMode) {
    return "[Color]\nColor0=18\nColor1=52\nColor2=86\n[View]\nFormat=" + std::to_string(format) +
           "\nRGB Mode=" + std::to_string(rgbMode) + "\n";
}

const QString kRedFirst = QStringLiteral("123456");
const QString kBlueFirst = QStringLiteral("563412");

class WindowOptionGroupsTest : public FormHarness {
protected:
    // A shown, active window started from a settings file with that format and byte order.
    void Start(int format, int rgbMode) {
        ASSERT_TRUE(folder_.isValid());
        const QString path = folder_.filePath(QStringLiteral("Ostrel.ini"));
        ASSERT_TRUE(WriteBytes(path, SettingsFile(format, rgbMode)));
        FormHarness::Start(path);
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    // Exactly one dot in the byte-order pair, on `order`, and exactly one among the formats, on `format`.
    void ExpectDots(std::size_t format, std::size_t order) const {
        for (std::size_t i = 0; i < ui().optHex.size(); ++i) {
            EXPECT_EQ(ui().optHex[i]->isChecked(), i == order) << "byte-order button " << i;
        }
        for (std::size_t i = 0; i < ui().optDecHex.size(); ++i) {
            EXPECT_EQ(ui().optDecHex[i]->isChecked(), i == format) << "format button " << i;
        }
        EXPECT_EQ(state().ByteOrder, order);
        EXPECT_EQ(state().FormatMode, format);
    }

    // A key on the button that has the keyboard focus.
    static void Key(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }

private:
    QTemporaryDir folder_;
};

TEST_F(WindowOptionGroupsTest, StartShowsOneDotInEachGroup) {
    for (const int format : {0, 1, 4}) {
        for (const int rgbMode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "Format=" << format << " RGB Mode=" << rgbMode);
            Start(format, rgbMode);
            ExpectDots(static_cast<std::size_t>(format), static_cast<std::size_t>(rgbMode));
            EXPECT_EQ(ui().optHex[0]->isEnabled(), format == 1);
            EXPECT_EQ(ui().optHex[1]->isEnabled(), format == 1);
            if (format == 1) {
                EXPECT_EQ(ui().txtMain->text().toStdString(),
                          (rgbMode == 1 ? kBlueFirst : kRedFirst).toStdString());
            }
        }
    }
}

TEST_F(WindowOptionGroupsTest, EachClickMovesTheDotAndTheText) {
    Start(1, 1);
    struct Click {
        std::size_t button;
        const QString& text;
    };
    // Clicking the selected button keeps it selected.
    const Click clicks[] = {{0, kRedFirst}, {1, kBlueFirst}, {1, kBlueFirst}, {0, kRedFirst}, {0, kRedFirst}};
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.text.toStdString());
        Choose(ui().optHex[click.button]);
        ExpectDots(1, click.button);
        EXPECT_EQ(ui().txtMain->text().toStdString(), click.text.toStdString());
    }
}

TEST_F(WindowOptionGroupsTest, ArrowKeysStayInTheirGroup) {
    Start(1, 0);
    Choose(ui().optHex[0]);
    ui().optHex[0]->setFocus(Qt::MouseFocusReason);
    struct Step {
        Qt::Key key;
        std::size_t order;
    };
    // Left and Right find no byte-order button beside the pair, and the pair's ends lead nowhere.
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 1}, {Qt::Key_Right, 1}, {Qt::Key_Left, 1},
                          {Qt::Key_Up, 0},   {Qt::Key_Up, 0},   {Qt::Key_Left, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to " << step.order);
        Key(step.key);
        EXPECT_EQ(QApplication::focusWidget(), ui().optHex[step.order]);
        ExpectDots(1, step.order);
        EXPECT_EQ(ui().txtMain->text().toStdString(),
                  (step.order == 1 ? kBlueFirst : kRedFirst).toStdString());
    }

    // From the format buttons: Right walks Hex, Oct, Bin, RGB (their order on the screen) and stops there.
    ui().optDecHex[1]->setFocus(Qt::MouseFocusReason);
    for (const std::size_t format : {2u, 4u, 3u, 3u}) {
        SCOPED_TRACE(testing::Message() << "to format " << format);
        Key(Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), ui().optDecHex[format]);
        ExpectDots(format, 0);
    }
}

TEST_F(WindowOptionGroupsTest, DisabledPairKeepsItsDot) {
    Start(1, 1);
    for (const std::size_t format : {0u, 2u, 3u, 4u, 1u}) {
        SCOPED_TRACE(format);
        Choose(ui().optDecHex[format]);
        ExpectDots(format, 1);
        EXPECT_EQ(ui().optHex[0]->isEnabled(), format == 1);
        EXPECT_EQ(ui().optHex[1]->isEnabled(), format == 1);
    }
    EXPECT_EQ(ui().txtMain->text().toStdString(), kBlueFirst.toStdString());
    Choose(ui().optHex[0]);
    ExpectDots(1, 0);
}

} // namespace
} // namespace ambrel::test
