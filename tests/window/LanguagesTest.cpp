// The window in each of its languages: every caption is shown whole in its control, with the control sizes
// of the fixed layout, and the four buttons' access keys are each their own and answer Alt with their letter.
// Run at a device pixel ratio of 1 and, by a second run of this test, 2.
#include "tests/support/Languages.h"

#include "controls/skin/AccessKeys.h"
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/Drawing.h"
#include "tests/support/CatalogueScope.h"
#include "tests/support/FormFixture.h"
#include "window/ContrastWindow.h"
#include "window/FrameBox.h"
#include "window/PreviewMenu.h"
#include "window/TabStrip.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <string>
#include <vector>

namespace ambrel::test {
namespace {

// The skin's corner pieces take this much of each side of a button.
constexpr int kButtonBorder = 5;
// A frame's caption starts this far in, with this padding either side, and the frame's right lines take two
// pixels (FrameBox).
constexpr int kFrameCaptionLeft = 6;
constexpr int kFrameCaptionPadding = 2;
constexpr int kFrameRightLines = 2;

std::string Named(const char* kind, const QString& text) {
    return std::string(kind) + " \"" + text.toStdString() + "\"";
}

class WindowLanguageTest : public FormHarness, public ::testing::WithParamInterface<WindowLanguage> {
protected:
    void SetUp() override {
        catalogue_ = std::make_unique<CatalogueScope>(QString::fromLatin1(GetParam().catalogue));
        ASSERT_EQ(catalogue_->Loaded(), *GetParam().catalogue != '\0');
        ASSERT_TRUE(folder_.isValid());
        Start(folder_.filePath(QStringLiteral("Ostrel.ini")));
        form().EnsureSystemPage();
    }

    // Each text control whose text does not fit its rectangle, measured in its own font.
    [[nodiscard]] std::vector<std::string> Misfits() const {
        std::vector<std::string> misfits;
        for (const CSkinButton* button : form().findChildren<CSkinButton*>()) {
            const QString caption = DrawnCaption(button->ButtonCaption());
            if (QFontMetrics(button->Font()).horizontalAdvance(caption) >
                button->width() - 2 * kButtonBorder) {
                misfits.push_back(Named("button", caption));
            }
        }
        for (const FrameBox* frame : form().findChildren<FrameBox*>()) {
            const int needed = kFrameCaptionLeft +
                               QFontMetrics(frame->font()).horizontalAdvance(frame->title()) +
                               2 * kFrameCaptionPadding + kFrameRightLines;
            if (needed > frame->width()) {
                misfits.push_back(Named("frame", frame->title()));
            }
        }
        for (const QRadioButton* option : form().findChildren<QRadioButton*>()) {
            const QStyle* style = option->style();
            const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                               QFontMetrics(option->font()).horizontalAdvance(option->text());
            if (needed > option->width()) {
                misfits.push_back(Named("option", option->text()));
            }
        }
        const QTabBar* bar = ui().Tb->Bar();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            const int needed =
                QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i)) + bar->iconSize().width();
            if (tab.width() < needed || tab.right() >= ui().Tb->width()) {
                misfits.push_back(Named("tab", bar->tabText(i)));
            }
        }
        return misfits;
    }

    [[nodiscard]] std::array<CSkinButton*, 4> Buttons() const {
        return {ui().cbSelect, ui().cbCopy, ui().cbExit, ui().cbAbout};
    }

private:
    std::unique_ptr<CatalogueScope> catalogue_;
    QTemporaryDir folder_;
};

TEST_P(WindowLanguageTest, EveryCaptionFitsItsControl) {
    const std::vector<std::string> misfits = Misfits();
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

TEST_P(WindowLanguageTest, EachButtonAnswersAltWithItsOwnLetter) {
    const std::array<CSkinButton*, 4> buttons = Buttons();
    for (const CSkinButton* button : buttons) {
        SCOPED_TRACE(button->ButtonCaption().toStdString());
        const QString keys = button->AccessKeyText();
        ASSERT_EQ(keys.size(), 2);
        // The letter the caption underlines, which Alt is pressed with.
        ASSERT_TRUE(DrawnCaption(button->ButtonCaption()).contains(keys.front(), Qt::CaseInsensitive));
        for (const CSkinButton* other : buttons) {
            const QKeyEvent press(QEvent::KeyPress, 0, Qt::AltModifier, other->AccessKeyText().left(1));
            EXPECT_EQ(IsAccessKeyPress(press, keys), other == button) << other->ButtonCaption().toStdString();
        }
    }
}

// The preview's menu, in English: its items and the paste item's note while the clipboard holds no colour;
// no item is left in Russian.
TEST(WindowLanguage, ThePreviewMenuSpeaksEnglish) {
    const CatalogueScope english(QStringLiteral("en"));
    ASSERT_TRUE(english.Loaded());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Form1 form(folder.filePath(QStringLiteral("Ostrel.ini")));
    QGuiApplication::clipboard()->setText(QStringLiteral("no colour"));
    QMenu& menu = form.ContextMenu().Menu();
    emit menu.aboutToShow();
    QStringList items;
    for (const QAction* action : menu.actions()) {
        items.append(action->text());
    }
    emit menu.aboutToHide();
    for (const char* item :
         {"Pick colour from screen", "Copy as", "Paste colour (the clipboard holds no colour)"}) {
        EXPECT_TRUE(items.contains(QString::fromUtf8(item))) << item;
    }
    // Nothing left in Russian, whatever else the menu holds.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    EXPECT_FALSE(items.join(QLatin1Char('\n')).contains(cyrillic))
        << items.join(QLatin1Char('\n')).toStdString();
}

// The contrast window's texts come from the catalogue too: its title, in German.
TEST(WindowLanguage, TheContrastWindowSpeaksGerman) {
    const CatalogueScope german(QStringLiteral("de"));
    ASSERT_TRUE(german.Loaded());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Form1 form(folder.filePath(QStringLiteral("Ostrel.ini")));
    form.OpenContrastWindow();
    ASSERT_NE(form.ContrastCheck(), nullptr);
    EXPECT_EQ(form.ContrastCheck()->windowTitle(), QStringLiteral("Kontrast"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::ValuesIn(kWindowLanguages),
                         [](const ::testing::TestParamInfo<WindowLanguage>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace ambrel::test
