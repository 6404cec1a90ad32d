#pragma once

#include "controls/pick/Magnifier.h"
#include "controls/pick/MagnifierLens.h"
#include "platform/desktop/ColorPickSession.h"
#include "platform/desktop/ScreenSource.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <memory>
#include <optional>

namespace ambrel {

// Where the magnifier goes: below and to the right of the hot spot, or on the other side where the screen
// ends there, and always inside the screen. Logical coordinates.
QPoint MagnifierPlace(const QPointF& hotSpot, const QSize& size, const QRect& screen);

// Picking with our own magnifier over a desktop whose pixels we can read: the pointer is a crosshair over
// every screen and the magnifier follows it. A left click, Enter or Space takes the pixel under the hot spot
// (the rounded mean of the square around it, once + has made it larger); the arrow keys move the pointer by
// one device pixel (ten with Shift); the wheel zooms; + and - change the square; Esc or a right click
// cancels.
class MagnifierPick final : public ColorPickSession {
    Q_OBJECT

public:
    explicit MagnifierPick(std::unique_ptr<ScreenSource> source, QObject* parent = nullptr);
    ~MagnifierPick() override;
    MagnifierPick(const MagnifierPick&) = delete;
    MagnifierPick& operator=(const MagnifierPick&) = delete;

    void Start() override;
    void Abandon() override;

    // The view that follows the pointer; null once the pick has ended.
    [[nodiscard]] Magnifier* View() const { return view_.data(); }
    // Reads the pixels around the device pixel and shows them; what a pointer move does.
    void Follow(const QPoint& device);
    [[nodiscard]] QPoint Aim() const { return aim_; }
    void SetLens(const MagnifierLens& lens);
    [[nodiscard]] const MagnifierLens& Lens() const { return lens_; }

signals:
    // The wheel or + and - changed the lens.
    void LensChanged(const ambrel::MagnifierLens& lens);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TryCapture();
    void Nudge(int dx, int dy);
    void Zoom(int notches);
    void ChangeSample(int step);
    [[nodiscard]] std::optional<QRgb> SampleMean(const QPoint& centre);
    void Take();
    void Finish();
    [[nodiscard]] QRect GrabArea() const;

    std::unique_ptr<ScreenSource> source_;
    QPointer<Magnifier> view_;
    QPoint aim_;
    QTimer captureRetry_;
    // A grab that waits until the screen under the magnifier's old place has been drawn again.
    QTimer regrab_;
    int captureAttempts_ = 0;
    bool captured_ = false;
    bool takePending_ = false;
    bool finished_ = false;
    MagnifierLens lens_;
    int wheelEighths_ = 0;
};

} // namespace ambrel
