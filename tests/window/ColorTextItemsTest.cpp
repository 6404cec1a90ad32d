// Colour texts of other tools in the window: "Копировать как" in the preview's menu and Ctrl+Shift+C,
// "Вставить цвет" and Ctrl+Shift+V, and colours dropped on the window.
#include "controls/PictureBox.h"
#include "tests/support/FormFixture.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QWindow>
#include <array>
#include <cstdint>

namespace ambrel::test {
namespace {

class ColorTextItemsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // A colour with a brightness offset on it: copies take the effective colour, and a colour taken
        // resets the offset, while a refusal leaves it.
        ASSERT_TRUE(form().SetColor(Rgb(200, 100, 50), true, true));
        TypeInto(ui().txtX, QStringLiteral("20"));
        LeaveWithTab(ui().txtX);
        ASSERT_EQ(state().CurrentColor, Rgb(220, 120, 70));
        // The keys go to a control that has no use for them.
        ui().slClr[0]->setFocus(Qt::TabFocusReason);
    }

    void TearDown() override {
        QToolTip::hideText();
        form().ContextMenu().Menu().hide();
    }

    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

    // What a right click on the preview does.
    QMenu& OpenMenu() {
        PictureBox* preview = ui().picColor;
        const QPoint at = preview->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, preview->mapToGlobal(at));
        QApplication::sendEvent(preview, &event);
        QMenu& menu = form().ContextMenu().Menu();
        EXPECT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }));
        return menu;
    }

    static QAction* Item(const QMenu& menu, const QString& captionStart) {
        for (QAction* action : menu.actions()) {
            if (action->text().startsWith(captionStart)) {
                return action;
            }
        }
        ADD_FAILURE() << "no item " << captionStart.toStdString();
        return nullptr;
    }

    // A drag from another program over the window and its drop; whether the drop was taken.
    bool Drop(QMimeData& mime) { return DragAndDrop(form(), mime, ui().Frame1->geometry().center()); }

    void PressWithCtrlShift(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Taken as the colour dialog's colour is: everywhere, on the active gradient end, brightness back to 0,
    // and the result box shows it as `text`.
    void ExpectTaken(ColorRef colour, const char* text) {
        EXPECT_EQ(state().CurrentColor, colour);
        EXPECT_EQ(state().Brightness, 0);
        EXPECT_EQ(ui().txtX->text(), QStringLiteral("+0"));
        EXPECT_EQ(state().GradientEnds[state().ActiveEnd], colour);
        EXPECT_EQ(ui().txtMain->text(), QString::fromLatin1(text));
    }
};

TEST_F(ColorTextItemsTest, CopyAsShowsAndCopiesTheEffectiveColourInEveryNotation) {
    QMenu& menu = OpenMenu();
    QAction* copyAs = Item(menu, QStringLiteral("Копировать как"));
    ASSERT_TRUE(copyAs != nullptr && copyAs->menu() != nullptr);
    // One font for the menu and its submenu: the window's.
    EXPECT_EQ(copyAs->menu()->font(), menu.font());
    EXPECT_EQ(menu.font(), form().font());
    const QStringList expected = {QStringLiteral("#dc7846"),
                                  QStringLiteral("rgb(220, 120, 70)"),
                                  QStringLiteral("hsl(20, 68%, 56.9%)"),
                                  QStringLiteral("hsv(20, 68%, 86.3%)"),
                                  QStringLiteral("oklch(67.6% 0.14 46)"),
                                  QStringLiteral("oklab(67.6% 0.098 0.101)"),
                                  QStringLiteral("QColor(220, 120, 70)")};
    const QList<QAction*> items = copyAs->menu()->actions();
    ASSERT_EQ(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->text(), expected[i]);
        Clipboard().setText(QStringLiteral("stale"));
        items[i]->trigger();
        EXPECT_EQ(Clipboard().text(), expected[i]);
    }
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // The captions follow the colour the next time the menu opens.
    menu.hide();
    ASSERT_TRUE(form().SetColor(Rgb(1, 2, 3), true, true));
    OpenMenu();
    EXPECT_EQ(items[0]->text(), QStringLiteral("#010203"));
}

TEST_F(ColorTextItemsTest, CtrlShiftCCopiesHex) {
    Clipboard().setText(QStringLiteral("stale"));
    const ShownState before = Shown();
    PressWithCtrlShift(Qt::Key_C);
    EXPECT_EQ(Clipboard().text(), QStringLiteral("#dc7846"));
    EXPECT_TRUE(Shown() == before);
}

struct PasteCase {
    const char* text;
    int format; // optDecHex index
    int byteOrder;
    ColorRef colour;
    const char* shown; // in the result box
};

TEST_F(ColorTextItemsTest, CtrlShiftVTakesWebNotationsAndTheFormatsOwnText) {
    const PasteCase cases[] = {
        {"#9aff00", 0, 0, Rgb(154, 255, 0), "65434"},
        {"rgb(10 20 30)", 4, 0, Rgb(10, 20, 30), "000111100001010000001010"},
        {"hsl(120 100% 25%)", 2, 0, Rgb(0, 128, 0), "100000"},
        {"rebeccapurple\n", 3, 0, Rgb(102, 51, 153), "RGB(102,51,153)"},
        {"33023", 0, 0, Rgb(255, 128, 0), "33023"},
        {"123456", 1, 0, Rgb(0x12, 0x34, 0x56), "123456"},
        {"0080FF", 1, 1, Rgb(255, 128, 0), "0080FF"},
        {"100377", 2, 0, Rgb(255, 128, 0), "100377"},
        {"RGB(255)", 3, 0, Rgb(255, 0, 0), "RGB(255,0,0)"},
        {"11111111", 4, 0, Rgb(255, 0, 0), "000000000000000011111111"},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(ui().optDecHex[static_cast<std::size_t>(c.format)]);
        Choose(ui().optHex[static_cast<std::size_t>(c.byteOrder)]);
        TypeInto(ui().txtX, QStringLiteral("-10"));
        ui().slClr[0]->setFocus(Qt::TabFocusReason);
        Clipboard().setText(QString::fromUtf8(c.text));
        PressWithCtrlShift(Qt::Key_V);
        ExpectTaken(c.colour, c.shown);
    }
}

// The keys go up in the box that has the focus, whose own key handler then reads what the paste wrote there.
TEST_F(ColorTextItemsTest, PastingWhileTypingInABoxKeepsThePastedColour) {
    for (QLineEdit* box : {ui().txtMain, ui().txtClr[1], ui().txtX}) {
        SCOPED_TRACE(box->objectName().toStdString());
        TypeInto(ui().txtX, QStringLiteral("-10"));
        box->setFocus(Qt::TabFocusReason);
        Clipboard().setText(QStringLiteral("hsl(120 100% 25%)"));
        PressWithCtrlShift(Qt::Key_V);
        ExpectTaken(Rgb(0, 128, 0), "32768");
        ASSERT_TRUE(form().SetColor(Rgb(200, 100, 50), true, true));
    }
}

struct RefusedCase {
    const char* text;
    int format; // optDecHex index
};

TEST_F(ColorTextItemsTest, TextThatNamesNoColourChangesNothingAndSaysWhy) {
    const RefusedCase cases[] = {
        {"hello", 0}, {"hello", 1},   {"12abc", 0},       {"16777216", 0},
        {"8", 2},     {"255,0,0", 3}, {"transparent", 1}, {"12", 4},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(ui().optDecHex[static_cast<std::size_t>(c.format)]);
        ui().slClr[0]->setFocus(Qt::TabFocusReason);
        Clipboard().setText(QString::fromUtf8(c.text));
        QToolTip::hideText();
        const ShownState before = Shown();
        PressWithCtrlShift(Qt::Key_V);
        EXPECT_TRUE(Shown() == before);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(
            QToolTip::text().contains(QStringLiteral("«%1» — не цвет").arg(QString::fromUtf8(c.text))))
            << QToolTip::text().toStdString();
    }
    // Characters that would break the note's line or turn its direction are shown escaped.
    Clipboard().setText(QStringLiteral("re\u202Ed\nx\u2066"));
    PressWithCtrlShift(Qt::Key_V);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("«re\\u202Ed\\u000Ax\\u2066» — не цвет")))
        << QToolTip::text().toStdString();
    Clipboard().clear();
    PressWithCtrlShift(Qt::Key_V);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("В буфере обмена нет текста"));
}

TEST_F(ColorTextItemsTest, PasteItemSaysWhenTheClipboardHoldsNoColour) {
    Clipboard().setText(QStringLiteral("hello"));
    QMenu* menu = &OpenMenu();
    QAction* paste = Item(*menu, QStringLiteral("Вставить цвет"));
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_EQ(paste->text(), QStringLiteral("Вставить цвет (в буфере обмена не цвет)"));
    EXPECT_EQ(paste->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    // Closed, the item is whole again and its shortcut answers.
    menu->hide();
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_EQ(paste->text(), QStringLiteral("Вставить цвет"));

    Clipboard().setText(QStringLiteral("#9aff00"));
    OpenMenu();
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    ExpectTaken(Rgb(154, 255, 0), "65434");
}

// An application/x-color payload as another program sends it: four 16-bit channels, alpha last.
QByteArray ColourPayload(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
    const std::array<std::uint16_t, 4> channels = {red, green, blue, 0xFFFF};
    return {reinterpret_cast<const char*>(channels.data()), static_cast<qsizetype>(sizeof(channels))};
}

TEST_F(ColorTextItemsTest, DroppedColoursAndColourTextsAreTaken) {
    QMimeData colour;
    colour.setData(QStringLiteral("application/x-color"), ColourPayload(0x0101, 0x0283, 0xFFFF));
    EXPECT_TRUE(Drop(colour));
    ExpectTaken(Rgb(1, 3, 255), "16712449");

    TypeInto(ui().txtX, QStringLiteral("20"));
    QMimeData text;
    text.setText(QStringLiteral("hsl(120 100% 25%)"));
    EXPECT_TRUE(Drop(text));
    ExpectTaken(Rgb(0, 128, 0), "32768");

    TypeInto(ui().txtX, QStringLiteral("20"));
    const ShownState before = Shown();
    QMimeData words;
    words.setText(QStringLiteral("hello"));
    EXPECT_FALSE(Drop(words));
    EXPECT_TRUE(Shown() == before);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("«hello» — не цвет")))
        << QToolTip::text().toStdString();
    EXPECT_TRUE(form().acceptDrops());
}

// A colour payload of any other length than four 16-bit channels is refused, never read as black: the drop's
// text is taken instead, and without one nothing changes and a note says why.
TEST_F(ColorTextItemsTest, AMalformedColourPayloadFallsBackToTheDropsText) {
    const qsizetype sizes[] = {0, 3, 7, 9, 16, 1 << 20};
    for (const qsizetype size : sizes) {
        SCOPED_TRACE(size);
        const QByteArray payload(size, '\x40');
        QMimeData alone;
        alone.setData(QStringLiteral("application/x-color"), payload);
        TypeInto(ui().txtX, QStringLiteral("20"));
        QToolTip::hideText();
        const ShownState before = Shown();
        EXPECT_FALSE(Drop(alone));
        EXPECT_TRUE(Shown() == before);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("application/x-color")))
            << QToolTip::text().toStdString();

        QMimeData withText;
        withText.setData(QStringLiteral("application/x-color"), payload);
        withText.setText(QStringLiteral("#123456"));
        EXPECT_TRUE(Drop(withText));
        ExpectTaken(Rgb(0x12, 0x34, 0x56), "5649426");
    }
}

// Dropped on a text box, a colour text is taken as anywhere else on the window: not put into the box's text,
// where its reader would make another colour of it.
TEST_F(ColorTextItemsTest, ColourTextsDroppedOnATextBoxAreTakenToo) {
    QWindow* window = form().windowHandle();
    for (QLineEdit* box : {ui().txtMain, ui().txtClr[0], ui().txtX}) {
        SCOPED_TRACE(box->objectName().toStdString());
        TypeInto(ui().txtX, QStringLiteral("20"));
        const QPointF at = box->mapTo(&form(), box->rect().center());
        QMimeData text;
        text.setText(QStringLiteral("hsl(120 100% 25%)"));
        // As the platform delivers a drag: to the window, which finds the control under the pointer.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        EXPECT_TRUE(drop.isAccepted());
        ExpectTaken(Rgb(0, 128, 0), "32768");
        ASSERT_TRUE(form().SetColor(Rgb(200, 100, 50), true, true));
    }
}

} // namespace
} // namespace ambrel::test
