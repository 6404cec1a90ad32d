#pragma once

#include "platform/desktop/ColorPickSession.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace ambrel {

// Whether a desktop portal runs on the bus or can be started there.
bool PortalOnBus(const QDBusConnection& bus);

// What the user is told where no desktop portal answers.
QString NoPortalMessage();

// A colour from three numbers from 0 to 1, each rounded to a byte; numbers out of range are brought into it,
// and nothing comes of a number that is not finite.
std::optional<ColorRef> ColorFromPortalChannels(double red, double green, double blue);

// The colour of a portal's PickColor results: "color" as three numbers from 0 to 1; nothing when the results
// hold no such colour.
std::optional<ColorRef> PortalResultColor(const QVariantMap& results);

// A pick through the desktop portal (org.freedesktop.portal.Screenshot.PickColor), which shows the desktop's
// own picker: the call names a request by a token of ours, and the request's Response signal carries the
// outcome. A portal that leaves the bus, a lost connection and a Response in any other form than the portal's
// own end the pick at once, as if there were no portal. A portal that stays and never answers leaves the pick
// pending until it is abandoned.
class PortalColorPick final : public ColorPickSession {
    Q_OBJECT

public:
    // bus: where the portal is (the session bus, or a private one); parentWindow: the portal's identifier
    // of the window the picker belongs to ("x11:1c00007"), empty for none.
    explicit PortalColorPick(QDBusConnection bus, QString parentWindow = {}, QObject* parent = nullptr);
    ~PortalColorPick() override;
    PortalColorPick(const PortalColorPick&) = delete;
    PortalColorPick& operator=(const PortalColorPick&) = delete;

    void Start() override;
    // Also closes the portal's request (org.freedesktop.portal.Request.Close), so that the desktop's picker
    // goes away.
    void Abandon() override;

private:
    // A slot by name: the bus's signal is connected whatever its arguments, which are checked here.
    Q_SLOT void OnResponse(const QDBusMessage& response);
    void Listen(const QString& requestPath);
    void StopListening();
    void OnCallFinished(QDBusPendingCallWatcher* call);
    void Fail();
    void End();

    QDBusConnection bus_;
    QString parentWindow_;
    QString requestPath_;
    // The portal's name on the bus, and the connection's state: either lost ends the pick.
    QDBusServiceWatcher portalWatch_;
    QTimer connectionWatch_;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace ambrel
