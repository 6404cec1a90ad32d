// The whole window, as the screen shows it, in the states a user passes through, against reference images
// kept beside this file. Any change to how the window paints shows here pixel by pixel. After an intended
// change of the look, run this test with AMBREL_UPDATE_SCREENSHOTS=1 to write new references, look at every
// one of them, and commit them with the change.
#include "controls/CBox.h"
#include "tests/support/CatalogueScope.h"
#include "tests/support/FormFixture.h"
#include "tests/support/Languages.h"
#include "tests/support/Pixels.h"
#include "window/TabStrip.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabBar>
#include <QWindow>
#include <cstdlib>
#include <string>

namespace ambrel::test {
namespace {

QString ReferencePath(const std::string& name) {
    return QStringLiteral(AMBREL_SCREENSHOT_DIR "/%1.png").arg(QString::fromStdString(name));
}

bool Updating() {
    return std::getenv("AMBREL_UPDATE_SCREENSHOTS") != nullptr;
}

::testing::AssertionResult MatchesReference(const QImage& actual, const std::string& name) {
    const QString path = ReferencePath(name);
    if (Updating()) {
        return actual.save(path) ? ::testing::AssertionSuccess()
                                 : ::testing::AssertionFailure() << "cannot write " << path.toStdString();
    }
    QImage expected(path);
    if (expected.isNull()) {
        return ::testing::AssertionFailure() << "no reference image " << path.toStdString();
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    if (expected.size() != actual.size()) {
        return ::testing::AssertionFailure()
               << name << ": " << actual.width() << "x" << actual.height() << " against the reference's "
               << expected.width() << "x" << expected.height();
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) {
                first = {x, y};
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    // The image as painted now, for a look beside the reference.
    const QString saved =
        QDir::temp().filePath(QStringLiteral("ambrel-%1-actual.png").arg(QString::fromStdString(name)));
    actual.save(saved);
    return ::testing::AssertionFailure()
           << name << ": " << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
           << "): " << QString::number(actual.pixel(first), 16).toStdString() << " against "
           << QString::number(expected.pixel(first), 16).toStdString()
           << "; as painted now: " << saved.toStdString();
}

class WindowScreenshotTest : public FormTest {
protected:
    void SetUp() override {
        // A text box with the focus shows its caret steadily, whenever the picture is taken.
        QApplication::setCursorFlashTime(0);
        FormTest::SetUp();
    }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }

    void ClickTab(int index) {
        QTabBar* bar = ui().Tb->Bar();
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&form(), bar->tabRect(index).center()));
    }
};

TEST_F(WindowScreenshotTest, EveryStateLooksAsItDid) {
    EXPECT_TRUE(MatchesReference(OnScreen(form()), "first-run"));

    ClickTab(1);
    EXPECT_TRUE(MatchesReference(OnScreen(form()), "page-2"));

    ClickTab(0);
    EXPECT_TRUE(MatchesReference(OnScreen(form()), "back-to-page-1"));

    PressKeys(ui().slClr[0], Qt::Key_Right, 3);
    PressKeys(ui().slClr[1], Qt::Key_PageUp, 20);
    PressKeys(ui().slX, Qt::Key_Left, 7);
    EXPECT_TRUE(MatchesReference(OnScreen(form()), "slider-keys"));

    // The Highlight swatch, whose colour is the same on every desktop Qt falls back to.
    ClickTab(1);
    const CBox* swatch = ui().Sys[15];
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {},
                      swatch->mapTo(&form(), swatch->rect().center()));
    EXPECT_TRUE(MatchesReference(OnScreen(form()), "system-swatch"));
    ClickTab(0);
    EXPECT_TRUE(MatchesReference(OnScreen(form()), "system-swatch-page-1"));
}

// A right-to-left language turns the application's layout direction around (Qt's own translation says so, as
// the Hebrew and Arabic ones do). The window keeps its own: tabs, sliders, option buttons and frame captions
// look as they do in a left-to-right language.
class WindowScreenshotRightToLeftTest : public FormHarness {
protected:
    void SetUp() override { QApplication::setCursorFlashTime(0); }
    void TearDown() override {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setCursorFlashTime(1000);
    }

    // A first start under the direction, with no control focused: only the direction differs.
    QImage StartedUnder(Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        Form1& started = Start(folder_.filePath(QStringLiteral("Ostrel.ini")));
        started.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&started));
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        // Painted now, whatever the screen has been sent so far.
        return started.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    QTemporaryDir folder_;
};

TEST_F(WindowScreenshotRightToLeftTest, TheWindowKeepsItsLayout) {
    const QImage leftToRight = StartedUnder(Qt::LeftToRight);
    const QImage rightToLeft = StartedUnder(Qt::RightToLeft);
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    int differing = 0;
    for (int y = 0; y < leftToRight.height(); ++y) {
        for (int x = 0; x < leftToRight.width(); ++x) {
            differing += rightToLeft.pixel(x, y) != leftToRight.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // The right arrow still raises a slider's value.
    PressKeys(ui().slClr[0], Qt::Key_Right, 3);
    EXPECT_EQ(ui().slClr[0]->value(), 3);
}

// A saved second page is on top from the first paint on, with the saved colour, format and gradient.
class WindowScreenshotStartTest : public FormHarness {
protected:
    void SetUp() override { QApplication::setCursorFlashTime(0); }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }
};

TEST_F(WindowScreenshotStartTest, ASavedSecondPageLooksAsItDid) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Ostrel.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Color]\nColor0=40\nColor1=160\nColor2=220\nBrightness=-20\nGradient0=255\n"
               "Gradient1=16776960\n[View]\nTab=2\nFormat=1\nRGB Mode=1\nActive Gradient=1\n");
    file.close();
    Form1& started = Start(path);
    started.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&started));
    EXPECT_TRUE(MatchesReference(OnScreen(started), "saved-page-2"));
}

// The first start in each language other than Russian (whose picture is "first-run").
class WindowScreenshotLanguageTest : public FormHarness,
                                     public ::testing::WithParamInterface<WindowLanguage> {
protected:
    void SetUp() override { QApplication::setCursorFlashTime(0); }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }
};

TEST_P(WindowScreenshotLanguageTest, TheFirstStartLooksAsItDid) {
    const CatalogueScope catalogue(QString::fromLatin1(GetParam().catalogue));
    ASSERT_TRUE(catalogue.Loaded());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Form1& started = Start(folder.filePath(QStringLiteral("Ostrel.ini")));
    started.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&started));
    // No control focused, whichever window of the run took the focus first; painted now, whatever the screen
    // has been sent so far.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    EXPECT_TRUE(MatchesReference(started.grab().toImage().convertToFormat(QImage::Format_RGB32),
                                 std::string("language-") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowScreenshotLanguageTest,
                         ::testing::ValuesIn(kWindowLanguages.begin() + 1, kWindowLanguages.end()),
                         [](const ::testing::TestParamInfo<WindowLanguage>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace ambrel::test
