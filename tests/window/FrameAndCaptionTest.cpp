// The frame that measures its caption once and the label caption that keeps its right edge.
#include "platform/drawing/Fonts.h"
#include "window/FrameBox.h"
#include "window/RightAlignedCaption.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

QImage Shown(FrameBox& frame) {
    return frame.grab().toImage();
}

// A frame that was painted with one caption paints a new caption or font as a frame made with it does.
TEST(FrameBox, NewCaptionOrFontIsMeasuredAfresh) {
    FrameBox frame(QStringLiteral("Цвета"), nullptr);
    frame.setFont(WindowFont(true));
    frame.resize(200, 60);
    (void)Shown(frame);

    frame.setTitle(QStringLiteral("Системные цвета"));
    FrameBox renamed(QStringLiteral("Системные цвета"), nullptr);
    renamed.setFont(WindowFont(true));
    renamed.resize(200, 60);
    EXPECT_EQ(Shown(frame), Shown(renamed));

    frame.setFont(FixedFont());
    renamed.setFont(FixedFont());
    EXPECT_EQ(Shown(frame), Shown(renamed));
    FrameBox fresh(QStringLiteral("Системные цвета"), nullptr);
    fresh.setFont(FixedFont());
    fresh.resize(200, 60);
    EXPECT_EQ(Shown(frame), Shown(fresh));
}

// Whatever the caption, the label is as wide as Qt measures it and ends where it ended; in a fixed-pitch font
// and in a proportional one, where captions of one length differ in width; captions that start or end
// with a character reaching beyond its cell.
TEST(RightAlignedCaption, LabelFitsItsCaptionAndKeepsItsRightEdge) {
    for (const QFont& font : {FixedFont(), WindowFont()}) {
        SCOPED_TRACE(font.family().toStdString());
        QLabel label(QStringLiteral("RGB(000,000,000)="));
        label.setFont(font);
        label.setGeometry(8, 15, 119, 15);
        RightAlignedCaption caption;
        for (const char* text : {"RGB(0,0,0)=", "RGB(255,255,255)=", "RGB(1,1,1)=", "iiiiiiiiiii",
                                 "WWWWWWWWWWW", "RGB(0,93,0)=", "RGB(0,0,0)="}) {
            SCOPED_TRACE(text);
            caption.Set(label, QString::fromLatin1(text));
            EXPECT_EQ(label.text(), QString::fromLatin1(text));
            EXPECT_EQ(label.width(), label.sizeHint().width());
            EXPECT_EQ(label.geometry().right(), 8 + 119 - 1);
            EXPECT_EQ(label.y(), 15);
            EXPECT_EQ(label.height(), 15);
        }
    }
}

} // namespace
} // namespace ambrel
