// A text of more than a few thousand characters: the box shows and hit-tests the part around the caret.
#include "controls/LongTextLineEdit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

constexpr qsizetype kFill = 100'000;

class LongTextLineEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        box_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        box_.resize(190, 24);
        box_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
    }

    // Whether any pixel inside the frame is nearly black: a character of the text (the caret is not drawn
    // while the box has no focus).
    [[nodiscard]] bool ShowsInk() {
        const QImage image = box_.grab().toImage();
        for (int y = 4; y < image.height() - 4; ++y) {
            for (int x = 4; x < image.width() - 4; ++x) {
                if (qGray(image.pixel(x, y)) < 64) {
                    return true;
                }
            }
        }
        return false;
    }

    void Click(int x, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&box_, Qt::LeftButton, modifiers, QPoint(x, box_.height() / 2));
    }

    LongTextLineEdit box_;
};

TEST_F(LongTextLineEditTest, ShowsThePartAroundTheCaret) {
    box_.setText(QString(kFill, QLatin1Char(' ')) + QStringLiteral("MM"));
    box_.setCursorPosition(0);
    EXPECT_FALSE(ShowsInk());
    box_.end(false);
    EXPECT_TRUE(ShowsInk());
    EXPECT_GT(box_.FirstShown(), kFill - 40);
    // Back to the start: the text scrolls with the caret.
    box_.home(false);
    EXPECT_FALSE(ShowsInk());
    EXPECT_EQ(box_.FirstShown(), 0);
}

TEST_F(LongTextLineEditTest, ClicksAndDragsFallOnTheCharactersShown) {
    const QString text = QString(kFill, QLatin1Char('x')) + QStringLiteral("0123456789");
    box_.setText(text);
    box_.end(false);
    (void)box_.grab();
    const qsizetype first = box_.FirstShown();
    ASSERT_GT(first, kFill - 40);

    // A click just right of the text's left edge lands before the first or second character shown.
    Click(6);
    EXPECT_GE(box_.cursorPosition(), first);
    EXPECT_LE(box_.cursorPosition(), first + 1);
    EXPECT_FALSE(box_.hasSelectedText());

    // Shift and a click far right select from the caret to the end of the text.
    const int caret = box_.cursorPosition();
    Click(box_.width() - 3, Qt::ShiftModifier);
    EXPECT_EQ(box_.selectionStart(), caret);
    EXPECT_EQ(box_.selectionEnd(), text.size());

    // A drag from the right end leftwards selects what it passes over.
    QTest::mousePress(&box_, Qt::LeftButton, {}, QPoint(box_.width() - 3, box_.height() / 2));
    QTest::mouseMove(&box_, QPoint(box_.width() / 2, box_.height() / 2));
    EXPECT_TRUE(box_.hasSelectedText());
    EXPECT_EQ(box_.selectionEnd(), text.size());
    EXPECT_GT(box_.selectionStart(), first);
    QTest::mouseRelease(&box_, Qt::LeftButton, {}, QPoint(box_.width() / 2, box_.height() / 2));

    QTest::mouseDClick(&box_, Qt::LeftButton, {}, QPoint(20, box_.height() / 2));
    EXPECT_EQ(box_.selectedText().size(), text.size());
}

TEST_F(LongTextLineEditTest, ShortTextIsQtsOwn) {
    box_.setText(QStringLiteral("RGB(1,2,3)"));
    Click(box_.width() - 3);
    EXPECT_EQ(box_.cursorPosition(), 10);
    EXPECT_EQ(box_.FirstShown(), 0);
    EXPECT_TRUE(ShowsInk());
}

} // namespace
} // namespace ambrel
