/*
 * Carries one colour pick over D-Bus. Start subscribes to the Response signal at a request path
 * worked out from a random token, then sends PickColor without waiting. The call's reply only
 * confirms or corrects that path; the colour itself comes to OnResponse, which has
 * PortalResultColor unpack it. An answer, a failure and Abandon all go through End, which sets
 * ended_ for good, so a pick emits at most one of Picked, Cancelled and Failed, and none after
 * Abandon.
 */
#include "platform/desktop/PortalColorPick.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ambrel {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
// The portal answers the call at once with the request's handle; the user's choice comes later, by signal.
constexpr int kCallTimeoutMs = 25000;
// How often the connection is looked at: a bus that has gone says nothing to those on it.
constexpr int kConnectionCheckMs = 200;
const QString kResponseSignature = QStringLiteral("ua{sv}");
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;

// Clamped before scaling: 1.2 gives 255, -0.1 gives 0, and 0.5 becomes 127.5, which lround takes
// to 128. Infinity would clamp to an end and pass for a colour, so it is refused along with NaN.
std::optional<int> Channel(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

// Where the portal puts the request for a token: the caller's unique name without its ':' and with '_' for
// each '.'.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    // A unique name of ":1.42" becomes "1_42", so the token ambrel7 gives a path ending in
    // request/1_42/ambrel7.
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace

bool PortalOnBus(const QDBusConnection& bus) {
    const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (names == nullptr) {
        return false;
    }
    if (names->isServiceRegistered(kPortalService).value()) {
        return true;
    }
    // A portal that is not running still counts when the bus can start it, since the PickColor
    // call then does so. This call blocks until the bus answers.
    const QDBusReply<QStringList> startable = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames")));
    return startable.isValid() && startable.value().contains(kPortalService);
}

QString NoPortalMessage() {
    return QStringLiteral("Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) "
                          "не отвечает.");
}

std::optional<ColorRef> PortalResultColor(const QVariantMap& results) {
    const QVariant color = results.value(QStringLiteral("color"));
    // A structure inside a variant arrives as a QDBusArgument still to be unpacked; a missing
    // "color" gives an invalid variant, which fails this test too.
    if (!color.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = color.value<QDBusArgument>();
    // Compared before unpacking, so that the three reads below meet exactly a structure of three
    // doubles.
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return ColorFromPortalChannels(red, green, blue);
}

std::optional<ColorRef> ColorFromPortalChannels(double red, double green, double blue) {
    const auto r = Channel(red);
    const auto g = Channel(green);
    const auto b = Channel(blue);
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return ComposeColor(*r, *g, *b);
}

PortalColorPick::PortalColorPick(QDBusConnection bus, QString parentWindow, QObject* parent)
    : ColorPickSession(parent), bus_(std::move(bus)), parentWindow_(std::move(parentWindow)) {
    // Only the handlers are wired here: neither watch reports anything until Start names the
    // service and starts the timer.
    portalWatch_.setConnection(bus_);
    portalWatch_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    // An owner that goes, or gives way to another, takes the request with it; the first owner's arrival (a
    // portal started by the call) is no loss.
    connect(&portalWatch_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                if (!oldOwner.isEmpty()) {
                    Fail();
                }
            });
    connectionWatch_.setInterval(kConnectionCheckMs);
    connect(&connectionWatch_, &QTimer::timeout, this, [this] {
        if (!bus_.isConnected()) {
            Fail();
        }
    });
}

// A pick destroyed while pending closes the portal's request too; one that has ended sends
// nothing.
PortalColorPick::~PortalColorPick() {
    Abandon();
}

void PortalColorPick::Start() {
    // One pick for each object: a second Start does nothing, nor does a Start after Abandon.
    if (started_ || ended_) {
        return;
    }
    started_ = true;
    // Failed goes out from within Start here, so a receiver must be connected before Start is
    // called.
    if (!bus_.isConnected()) {
        Fail();
        return;
    }
    portalWatch_.addWatchedService(kPortalService);
    connectionWatch_.start();
    const QString token = QStringLiteral("ambrel%1").arg(QRandomGenerator::global()->generate());
    // Listening before the call: a quick portal may answer before the call's own reply is read.
    Listen(RequestPath(bus_, token));
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << parentWindow_ << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The time limit covers the portal's reply with the handle, not the user's choice; running out
    // of it reaches OnCallFinished as an error. The watcher is a child, so it goes with the pick.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColorPick::OnCallFinished);
}

void PortalColorPick::Abandon() {
    if (ended_) {
        return;
    }
    // Copied first, because End clears requestPath_ and Close is addressed to that path. It is
    // empty when the pick was never started.
    const QString requestPath = requestPath_;
    End();
    if (requestPath.isEmpty()) {
        return;
    }
    QDBusMessage close = QDBusMessage::createMethodCall(kPortalService, requestPath, kRequestInterface,
                                                        QStringLiteral("Close"));
    // A portal that has gone is not started again only to be told this.
    close.setAutoStartService(false);
    bus_.send(close);
}

// Moves the subscription, so that one path at most is listened to. StopListening comes first
// because it reads the old path from requestPath_; it also clears that field, so the field itself
// must not be passed in as the argument.
void PortalColorPick::Listen(const QString& requestPath) {
    StopListening();
    requestPath_ = requestPath;
    bus_.connect(kPortalService, requestPath_, kRequestInterface, kResponse, this,
                 SLOT(OnResponse(QDBusMessage)));
}

void PortalColorPick::StopListening() {
    if (!requestPath_.isEmpty()) {
        // These arguments must match those in Listen, or the subscription stays in place.
        bus_.disconnect(kPortalService, requestPath_, kRequestInterface, kResponse, this,
                        SLOT(OnResponse(QDBusMessage)));
        requestPath_.clear();
    }
}

void PortalColorPick::OnCallFinished(QDBusPendingCallWatcher* call) {
    // Deleted later, as the watcher is still emitting the signal handled here.
    call->deleteLater();
    // The Response can overtake this reply; the pick is then over and the handle no longer
    // matters.
    if (ended_) {
        return;
    }
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        Fail();
        return;
    }
    // An older portal may put the request elsewhere than the token says.
    const QString path = reply.value().path();
    if (path != requestPath_) {
        Listen(path);
    }
}

void PortalColorPick::OnResponse(const QDBusMessage& message) {
    if (ended_) {
        return;
    }
    // Checked before the arguments are indexed: a matching signature guarantees that both exist
    // and have the expected types.
    if (message.signature() != kResponseSignature) {
        Fail();
        return;
    }
    const uint response = message.arguments().at(0).toUInt();
    const auto results = qdbus_cast<QVariantMap>(message.arguments().at(1));
    // Ended before any signal goes out, so a receiver that calls Abandon in its handler sends no
    // Close for a request already answered.
    End();
    if (response == kResponseCancelled) {
        emit Cancelled();
        return;
    }
    // Any other response code, and a success without a readable colour, both end in Failed.
    const auto colour = response == kResponseSuccess ? PortalResultColor(results) : std::nullopt;
    if (!colour) {
        emit Failed(QStringLiteral("Рабочий стол не дал взять цвет с экрана."));
        return;
    }
    emit Picked(*colour);
}

// One loss may be noticed twice, by a watch and by the failed call; the check on ended_ lets only
// the first be reported.
void PortalColorPick::Fail() {
    if (ended_) {
        return;
    }
    End();
    emit Failed(NoPortalMessage());
}

void PortalColorPick::End() {
    ended_ = true;
    StopListening();
    connectionWatch_.stop();
    portalWatch_.setWatchedServices({});
}

} // namespace ambrel
