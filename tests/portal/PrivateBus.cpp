#include "tests/portal/PrivateBus.h"

namespace ambrel::test {

PrivateBus::PrivateBus() {
    if (!folder_.isValid()) {
        return;
    }
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=" AMBREL_PRIVATE_BUS_CONFIG), QStringLiteral("--nofork"),
                   QStringLiteral("--address=unix:dir=") + folder_.path(),
                   QStringLiteral("--print-address=1")});
    if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
        address_ = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
    }
}

PrivateBus::~PrivateBus() {
    for (const QString& name : names_) {
        QDBusConnection::disconnectFromBus(name);
    }
    // Asked to end, the daemon closes its connections; one that does not is made to.
    daemon_.terminate();
    if (!daemon_.waitForFinished(5000)) {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
}

void PrivateBus::Kill() {
    daemon_.kill();
    daemon_.waitForFinished(5000);
}

QDBusConnection PrivateBus::Connect() {
    // Named after the bus as well: a name already in use would hand out that connection, to another bus.
    const QString name = QStringLiteral("%1 #%2").arg(address_).arg(names_.size());
    names_.append(name);
    return QDBusConnection::connectToBus(address_, name);
}

} // namespace ambrel::test
