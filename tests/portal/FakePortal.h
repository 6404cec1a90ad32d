#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace ambrel::test {

// One request of the stand-in portal's, on the bus until the portal goes; it only notes its Close.
class FakePortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    using QObject::QObject;
    [[nodiscard]] bool Closed() const { return closed_; }

public slots:
    void Close() { closed_ = true; }

private:
    bool closed_ = false;
};

// A desktop portal's colour picker: each PickColor call returns its request handle and then, unless the
// portal was made to hold its answers, sends the request's Response with the answer it was given.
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

    // Without an answer the portal never answers on its own: Respond does, when the test says.
    explicit FakeScreenshotPortal(std::optional<Answer> answer, QObject* parent = nullptr);
    // Serves the portal's object on the bus and takes the portal's name there; false while another holds it.
    bool Serve(QDBusConnection bus);

    [[nodiscard]] int Calls() const { return calls_; }
    [[nodiscard]] const QString& LastParentWindow() const { return lastParent_; }
    // Whether the caller closed the request of a call (counted from 0).
    [[nodiscard]] bool Closed(int call) const;
    [[nodiscard]] QString RequestPath(int call) const { return requests_.at(call)->objectName(); }

    // Sends the Response of a call's request now, as the portal's Response or with any other arguments.
    void Respond(int call, const Answer& answer);
    void Respond(int call, const QVariantList& arguments);

public slots:
    QDBusObjectPath PickColor(const QString& parent_window, const QVariantMap& options);

private:
    std::optional<Answer> answer_;
    int calls_ = 0;
    QString lastParent_;
    QDBusConnection bus_{QString()};
    std::vector<FakePortalRequest*> requests_;
};

} // namespace ambrel::test
