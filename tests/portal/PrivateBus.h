#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace ambrel::test {

// A dbus-daemon of a test's own, gone with the object, its socket too: the daemon listens in a folder of the
// object's own, which goes after the daemon has ended.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    [[nodiscard]] bool Running() const { return !address_.isEmpty(); }
    // A connection of its own, as another program on the bus would have.
    QDBusConnection Connect();
    // The daemon dies at once, as a killed one does: its connections are cut.
    void Kill();

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

} // namespace ambrel::test
