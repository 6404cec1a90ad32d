#pragma once

#include "colour/ColorValue.h"

#include <QObject>
#include <QString>

namespace ambrel {

// One pick of a colour from the screen, however the desktop lets it be done. Start begins it; it ends with
// exactly one of the three signals, after which the session does nothing more, or with Abandon.
class ColorPickSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Start() = 0;
    // Gives up a pick that has not ended, and puts away whatever it shows: no signal follows, whatever the
    // desktop answers later. Nothing once it has ended. A session destroyed before its end is abandoned.
    virtual void Abandon() = 0;

signals:
    // A plain colour.
    void Picked(ColorRef colour);
    // The user let it go (Esc, a right click, the desktop's own cancel).
    void Cancelled();
    // Picking cannot be done here; the message says why, in a sentence for the user.
    void Failed(const QString& message);
};

} // namespace ambrel
