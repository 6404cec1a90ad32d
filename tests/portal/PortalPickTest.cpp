// Picking through the desktop portal, against a stand-in portal on a private bus: the colour it answers, its
// cancel, answers without a usable colour, and no portal at all.
#include "platform/desktop/PortalColorPick.h"
#include "tests/portal/FakePortal.h"
#include "tests/portal/PrivateBus.h"

#include <QDBusArgument>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace ambrel::test {
namespace {

// How a pick ended. The fields all start unset, so a test can also check that the other ends did
// not come.
struct Outcome {
    std::optional<ColorRef> picked;
    bool cancelled = false;
    QString failure;
};

// One pick, and how it ended.
class PickRun {
public:
    // The handlers are connected before Start, so that an end signalled from within Start itself
    // is heard too. They capture this, which holds because pick_ is a member and its connections
    // go with it.
    explicit PickRun(QDBusConnection bus, const QString& parentWindow = {})
        : pick_(std::move(bus), parentWindow) {
        QObject::connect(&pick_, &ColorPickSession::Picked, [this](ColorRef colour) {
            outcome_.picked = colour;
            ended_ = true;
        });
        QObject::connect(&pick_, &ColorPickSession::Cancelled, [this] {
            outcome_.cancelled = true;
            ended_ = true;
        });
        QObject::connect(&pick_, &ColorPickSession::Failed, [this](const QString& message) {
            outcome_.failure = message;
            ended_ = true;
        });
        pick_.Start();
    }

    // Runs the event loop until a handler has set ended_, ten seconds at most; an end that has
    // already come returns at once. Running out of time fails the expectation but still returns
    // the Outcome as it stands.
    Outcome Wait() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return ended_; }, 10000));
        return outcome_;
    }

private:
    PortalColorPick pick_;
    Outcome outcome_;
    bool ended_ = false;
};

// Runs one pick to its end.
Outcome Pick(QDBusConnection bus, const QString& parentWindow = {}) {
    return PickRun(std::move(bus), parentWindow).Wait();
}

class PortalPickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus_.Running()) << "dbus-daemon did not start"; }

    void Serve(FakeScreenshotPortal::Answer answer) {
        portal_ = std::make_unique<FakeScreenshotPortal>(std::move(answer));
        ASSERT_TRUE(portal_->Serve(bus_.Connect()));
    }

    PrivateBus bus_;
    // Empty until a test serves one, which leaves a bus without a portal. Declared after bus_, so
    // that it is destroyed first, while the daemon still runs.
    std::unique_ptr<FakeScreenshotPortal> portal_;
};

TEST_F(PortalPickTest, TheColourThePortalAnswersIsPicked) {
    // Three different channels, so that a swapped order would show; each is a byte over 255 and
    // must come back as that byte.
    Serve(FakeScreenshotPortal::Colour(19 / 255.0, 87 / 255.0, 155 / 255.0));
    const Outcome outcome = Pick(bus_.Connect(), QStringLiteral("x11:1c00007"));
    EXPECT_EQ(outcome.picked, ComposeColor(19, 87, 155));
    EXPECT_EQ(portal_->Calls(), 1);
    EXPECT_EQ(portal_->LastParentWindow(), QStringLiteral("x11:1c00007"));
}

TEST_F(PortalPickTest, TheUsersCancelIsACancel) {
    Serve(FakeScreenshotPortal::Cancel());
    const Outcome outcome = Pick(bus_.Connect());
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.picked);
    EXPECT_TRUE(outcome.failure.isEmpty());
}

TEST_F(PortalPickTest, AnAnswerWithoutAUsableColourIsAFailureNotBlack) {
    QDBusArgument wrongShape;
    wrongShape.beginStructure();
    wrongShape << 1.0 << 0.5;
    wrongShape.endStructure();
    // In turn: success without results, a colour given as text, a colour of two channels, and a
    // response code of 2, which must fail although a usable white comes with it.
    const FakeScreenshotPortal::Answer answers[] = {
        {0, {}},
        {0, {{QStringLiteral("color"), QStringLiteral("#ff0000")}}},
        {0, {{QStringLiteral("color"), QVariant::fromValue(wrongShape)}}},
        {2, FakeScreenshotPortal::Colour(1, 1, 1).results},
    };
    for (const auto& answer : answers) {
        portal_.reset();
        // A bus for each answer, so that the portal of the row before cannot still hold the
        // service name.
        PrivateBus fresh;
        ASSERT_TRUE(fresh.Running());
        FakeScreenshotPortal portal(answer);
        ASSERT_TRUE(portal.Serve(fresh.Connect()));
        const Outcome outcome = Pick(fresh.Connect());
        EXPECT_FALSE(outcome.picked) << "response " << answer.response;
        EXPECT_FALSE(outcome.cancelled);
        EXPECT_FALSE(outcome.failure.isEmpty());
    }
}

// A Response in another form than (ua{sv}) ends the pick at once, as if there were no portal.
TEST_F(PortalPickTest, AResponseOfAnotherSignatureEndsThePick) {
    // In turn: a string alone (s), a code without results (u), a signed code (ia{sv}) and one
    // argument too many (ua{sv}i). Only 0 in place of 0u sets the third row apart from a valid
    // answer.
    const QVariantList answers[] = {
        {QStringLiteral("#ff0000")},
        {0u},
        {0, QVariantMap{}},
        {0u, QVariantMap{}, 1},
    };
    for (const QVariantList& arguments : answers) {
        PrivateBus fresh;
        ASSERT_TRUE(fresh.Running());
        FakeScreenshotPortal portal(std::nullopt);
        ASSERT_TRUE(portal.Serve(fresh.Connect()));
        PickRun pick(fresh.Connect());
        // The portal can answer request 0 only once the call has reached it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal.Calls() == 1; }, 10000));
        portal.Respond(0, arguments);
        EXPECT_EQ(pick.Wait().failure, NoPortalMessage()) << arguments.size();
    }
}

// A portal that leaves the bus after taking the call, and a bus that dies, end the pick at once.
TEST_F(PortalPickTest, APortalOrBusThatGoesEndsThePick) {
    portal_ = std::make_unique<FakeScreenshotPortal>(std::nullopt);
    // Kept here, so that the test can give up the service name while the portal's connection stays
    // open: the pick must notice the lost name alone.
    QDBusConnection portalConnection = bus_.Connect();
    ASSERT_TRUE(portal_->Serve(portalConnection));
    PickRun leaving(bus_.Connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->Calls() == 1; }, 10000));
    portalConnection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    EXPECT_EQ(leaving.Wait().failure, NoPortalMessage());

    PrivateBus dying;
    ASSERT_TRUE(dying.Running());
    FakeScreenshotPortal portal(std::nullopt);
    ASSERT_TRUE(portal.Serve(dying.Connect()));
    PickRun cut(dying.Connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.Calls() == 1; }, 10000));
    dying.Kill();
    EXPECT_EQ(cut.Wait().failure, NoPortalMessage());
}

TEST_F(PortalPickTest, WithoutAPortalThePickSaysSo) {
    const Outcome outcome = Pick(bus_.Connect());
    EXPECT_EQ(outcome.failure, NoPortalMessage());
    // No bus at all says the same.
    EXPECT_EQ(Pick(QDBusConnection(QStringLiteral("never-connected"))).failure, NoPortalMessage());
}

struct ChannelCase {
    double red;
    std::optional<ColorRef> colour;
};

TEST(PortalChannels, RoundToBytesAndStayInRange) {
    // Only red varies. 0.5 * 255 = 127.5 goes up to 128, and 0.498 * 255 = 126.99 gives 127 where
    // cutting off would give 126. Finite values out of range are clamped, -0.2 to 0 and 7.0 to
    // 255; a channel that is not finite gives no colour.
    const ChannelCase cases[] = {{0.0, ComposeColor(0, 0, 255)},   {1.0, ComposeColor(255, 0, 255)},
                                 {0.5, ComposeColor(128, 0, 255)}, {0.498, ComposeColor(127, 0, 255)},
                                 {-0.2, ComposeColor(0, 0, 255)},  {7.0, ComposeColor(255, 0, 255)},
                                 {std::nan(""), std::nullopt},     {INFINITY, std::nullopt}};
    for (const ChannelCase& c : cases) {
        EXPECT_EQ(ColorFromPortalChannels(c.red, 0.0, 1.0), c.colour) << c.red;
    }
}

} // namespace
} // namespace ambrel::test
