#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

namespace ambrel::test {

// A desktop portal's colour picker that answers at once: each PickColor call returns its request handle and
// then sends the request's Response with the answer it was given.
class FakeScreenshotPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    struct Answer {
        uint response = 0;
        QVariantMap results;
    };
    // The colour as the portal sends it, three numbers from 0 to 1.
    static Answer Colour(double red, double green, double blue);
    static Answer Cancel() { return {1, {}}; }

    explicit FakeScreenshotPortal(Answer answer, QObject* parent = nullptr);
    // Serves the portal's object on the bus and takes the portal's name there; false while another holds it.
    bool Serve(QDBusConnection bus);

    [[nodiscard]] int Calls() const { return calls_; }
    [[nodiscard]] const QString& LastParentWindow() const { return lastParent_; }

public slots:
    QDBusObjectPath PickColor(const QString& parent_window, const QVariantMap& options);

private:
    Answer answer_;
    int calls_ = 0;
    QString lastParent_;
};

} // namespace ambrel::test
