/*
 * Plays the desktop portal's colour picker on a D-Bus connection. Serve registers the object and
 * keeps the connection, which PickColor and Respond need later. Each PickColor registers a request
 * object under a path made from the caller's name and token, and Respond sends the signal from
 * that path, at once or when the test asks.
 */
#include "tests/portal/FakePortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>

namespace ambrel::test {

FakeScreenshotPortal::Answer FakeScreenshotPortal::Colour(double red, double green, double blue) {
    // The portal's colour is one D-Bus structure of three doubles, not three separate values.
    QDBusArgument colour;
    colour.beginStructure();
    colour << red << green << blue;
    colour.endStructure();
    return {0, {{QStringLiteral("color"), QVariant::fromValue(colour)}}};
}

FakeScreenshotPortal::FakeScreenshotPortal(std::optional<Answer> answer, QObject* parent)
    : QObject(parent), answer_(std::move(answer)) {}

bool FakeScreenshotPortal::Serve(QDBusConnection bus) {
    bus_ = bus;
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    // Served once; the name may be asked for again.
    return (bus.objectRegisteredAt(path) == this ||
            bus.registerObject(path, this, QDBusConnection::ExportAllSlots)) &&
           bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

bool FakeScreenshotPortal::Closed(int call) const {
    // A call that has not been made yet counts as not closed.
    return call < static_cast<int>(requests_.size()) && requests_[call]->Closed();
}

void FakeScreenshotPortal::Respond(int call, const Answer& answer) {
    Respond(call, QVariantList{answer.response, answer.results});
}

void FakeScreenshotPortal::Respond(int call, const QVariantList& arguments) {
    QDBusMessage response = QDBusMessage::createSignal(
        RequestPath(call), QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    response.setArguments(arguments);
    bus_.send(response);
}

QDBusObjectPath FakeScreenshotPortal::PickColor(const QString& parent_window, const QVariantMap& options) {
    // Calls are counted from 0 and each adds one request, so the number is also the index in
    // requests_.
    const int call = calls_++;
    lastParent_ = parent_window;
    // The bus name :1.42 becomes 1_42 in the path, which lets a caller work out the path and
    // listen before it calls.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString token = options.value(QStringLiteral("handle_token")).toString();
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    auto* request = new FakePortalRequest(this);
    request->setObjectName(path);
    bus_.registerObject(path, request, QDBusConnection::ExportAllSlots);
    requests_.push_back(request);
    // The answer follows the call's reply, as a real portal's does once the user has chosen.
    if (answer_) {
        // The timer runs only once control is back in the event loop, and not at all if the portal
        // is gone by then.
        QTimer::singleShot(0, this, [this, call] { Respond(call, *answer_); });
    }
    return QDBusObjectPath(path);
}

} // namespace ambrel::test
