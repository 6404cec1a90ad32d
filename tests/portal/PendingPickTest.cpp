// A portal that never answers a pick (or answers in a form nobody can read) must not leave the program
// waiting for good: in the window, asking again closes the pending request and starts another, whose colour
// is taken; `--pick` gives up after its limit.
#include "app/PickCommand.h"
#include "platform/desktop/PortalColorPick.h"
#include "tests/portal/FakePortal.h"
#include "tests/portal/PrivateBus.h"
#include "tests/support/FormFixture.h"

#include <QDBusMessage>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace ambrel::test {
namespace {

// Hears a request's Response on a connection whatever its arguments, as a second listener beside the pick's
// own: once it has heard one, the pick on that connection has had it too.
class ResponseEar : public QObject {
    Q_OBJECT

public:
    ResponseEar(QDBusConnection bus, const QString& requestPath) {
        bus.connect(QString(), requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"), this, SLOT(Hear(QDBusMessage)));
    }
    [[nodiscard]] int Heard() const { return heard_; }

private:
    Q_SLOT void Hear(const QDBusMessage&) { ++heard_; }
    int heard_ = 0;
};

struct FirstAnswer {
    const char* name;
    // Sent for the first request while it is pending; none for a portal that stays silent.
    std::optional<QVariantList> arguments;
};

void PrintTo(const FirstAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

class PendingPortalPickTest : public FormTest, public ::testing::WithParamInterface<FirstAnswer> {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.Running()) << "dbus-daemon did not start";
        ASSERT_TRUE(portal_.Serve(bus_.Connect()));
        FormTest::SetUp();
        form().SetScreenPicker([this] { return std::make_unique<PortalColorPick>(client_); });
    }

    void PressShortcut() {
        QTest::keyClick(form().windowHandle(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }

    PrivateBus bus_;
    FakeScreenshotPortal portal_{std::nullopt};
    QDBusConnection client_ = bus_.Connect();
};

TEST_P(PendingPortalPickTest, ASecondPickClosesThePendingOneAndTakesItsOwnColour) {
    // A brightness offset, so that a colour loaded other than through SetColor would show.
    TypeColour(Rgb(10, 20, 30));
    TypeInto(ui().txtX, QStringLiteral("-20"));
    LeaveWithTab(ui().txtX);
    ASSERT_EQ(state().Brightness, -20);

    PressShortcut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal_.Calls() == 1; }, 10000));
    ResponseEar ear(client_, portal_.RequestPath(0));
    if (GetParam().arguments) {
        portal_.Respond(0, *GetParam().arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ear.Heard() == 1; }, 10000));
    }
    EXPECT_TRUE(form().IsPicking());

    PressShortcut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal_.Calls() == 2 && portal_.Closed(0); }, 10000));
    EXPECT_TRUE(form().IsPicking());
    portal_.Respond(1, FakeScreenshotPortal::Colour(0x13 / 255.0, 0x57 / 255.0, 0x9B / 255.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().IsPicking(); }, 10000));
    const ColorRef second = Rgb(0x13, 0x57, 0x9B);
    EXPECT_EQ(state().CurrentColor, second);
    EXPECT_EQ(state().Brightness, 0);
    EXPECT_EQ(state().GradientEnds[state().ActiveEnd], second);
    EXPECT_EQ(ui().txtMain->text(), QString::number(second));

    // The first request's answer, late: heard on the bus, and nothing comes of it.
    const int heard = ear.Heard();
    portal_.Respond(0, FakeScreenshotPortal::Colour(1, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ear.Heard() == heard + 1; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(state().CurrentColor, second);
    EXPECT_EQ(ui().txtMain->text(), QString::number(second));
    EXPECT_FALSE(form().IsPicking());
    EXPECT_EQ(form().findChild<QMessageBox*>(), nullptr);
    EXPECT_FALSE(portal_.Closed(1));
}

INSTANTIATE_TEST_SUITE_P(Pending, PendingPortalPickTest,
                         ::testing::Values(FirstAnswer{"Silent", std::nullopt}),
                         [](const ::testing::TestParamInfo<FirstAnswer>& row) {
                             return std::string(row.param.name);
                         });

TEST(PendingCommandLinePick, APortalThatNeverAnswersEndsThePickAfterTheLimit) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start";
    FakeScreenshotPortal portal(std::nullopt);
    ASSERT_TRUE(portal.Serve(bus.Connect()));
    PortalColorPick pick(bus.Connect());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = PickFromCommandLine(pick, std::chrono::seconds(1));
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "ostrel: цвет не взят: за 1 с выбор не сделан.\n");
    EXPECT_EQ(portal.Calls(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal.Closed(0); }, 10000));
}

// A portal that takes the call and leaves the bus: `--pick` ends at once, long before its limit, with one
// line on standard error and status 1.
TEST(PendingCommandLinePick, APortalThatGoesEndsThePickAtOnce) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start";
    FakeScreenshotPortal portal(std::nullopt);
    QDBusConnection portalConnection = bus.Connect();
    ASSERT_TRUE(portal.Serve(portalConnection));
    PortalColorPick pick(bus.Connect());
    QTimer leave;
    leave.setInterval(10);
    QObject::connect(&leave, &QTimer::timeout, [&] {
        if (portal.Calls() == 1) {
            leave.stop();
            portalConnection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        }
    });
    leave.start();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = PickFromCommandLine(pick, std::chrono::seconds(20));
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "ostrel: " + NoPortalMessage().toStdString() + "\n");
}

} // namespace
} // namespace ambrel::test

#include "PendingPickTest.moc"
