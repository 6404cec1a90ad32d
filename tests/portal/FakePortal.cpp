#include "tests/portal/FakePortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>

namespace ambrel::test {

FakeScreenshotPortal::Answer FakeScreenshotPortal::Colour(double red, double green, double blue) {
    QDBusArgument colour;
    colour.beginStructure();
    colour << red << green << blue;
    colour.endStructure();
    return {0, {{QStringLiteral("color"), QVariant::fromValue(colour)}}};
}

FakeScreenshotPortal::FakeScreenshotPortal(Answer answer, QObject* parent)
    : QObject(parent), answer_(std::move(answer)) {}

bool FakeScreenshotPortal::Serve(QDBusConnection bus) {
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    // Served once; the name may be asked for again.
    return (bus.objectRegisteredAt(path) == this ||
            bus.registerObject(path, this, QDBusConnection::ExportAllSlots)) &&
           bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

QDBusObjectPath FakeScreenshotPortal::PickColor(const QString& parent_window, const QVariantMap& options) {
    ++calls_;
    lastParent_ = parent_window;
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString token = options.value(QStringLiteral("handle_token")).toString();
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // The answer follows the call's reply, as a real portal's does once the user has chosen.
    QDBusConnection bus = connection();
    QTimer::singleShot(0, this, [bus, path, answer = answer_]() mutable {
        QDBusMessage response = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << answer.response << answer.results;
        bus.send(response);
    });
    return QDBusObjectPath(path);
}

} // namespace ambrel::test
