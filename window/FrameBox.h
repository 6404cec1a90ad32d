#pragma once

#include <QGroupBox>

namespace ambrel {

// A frame: an etched rectangle whose top line runs through the middle of the caption, the caption set into
// it near the left. Its controls stand anywhere inside, the caption row included, so it paints no style
// frame of its own that they would have to avoid.
class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    FrameBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption's box and the top line's height, measured once for a caption in a font.
    struct Measure {
        QString caption;
        int lineY = 0;
        QRect captionBox;
    };
    const Measure& Measured();

    Measure measure_;
    bool measured_ = false;
};

} // namespace ambrel
