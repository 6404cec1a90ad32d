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
};

} // namespace ambrel
