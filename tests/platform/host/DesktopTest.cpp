/*
 * Checks how the desktop host starts and ends: settings taken from environment variables,
 * malformed values that stop the start, signals that end the event loop, and the list of network
 * interfaces. The signal test is run once for each of the two signals it is instantiated with.
 */
#include "platform/host/Desktop.h"

#include "platform/host/DesktopNetworkInfo.h"
#include "platform/host/Environment.h"
#include "platform/host/ExitSignals.h"
#include "platform/runtime/system/Deployment.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/Testing.h"

#include <csignal>

using namespace rig;

TEST(Desktop, TheEnvironmentOverridesTheBuiltInSettings)
{
    // An IPv6 address is given bare and stored in brackets, as it must be written wherever a port
    // follows it.
    qputenv("ORVANE_SERVER_HOST", "::1");
    qputenv("ORVANE_SERVER_PORT", "8443");
    qputenv("ORVANE_PUSH_URL", "https://push.example/topics");
    qputenv("ORVANE_SCREEN", "640x1136@326");
    qputenv("ORVANE_OS", "iPhone OS 6.1 iPhone5,2");

    // An empty result means that no variable was objected to.
    ASSERT_EQ(applyEnvironment(), std::nullopt);
    EXPECT_EQ(Deployment::current().serverHost, "[::1]");
    EXPECT_EQ(Deployment::current().serverPort, 8443);
    EXPECT_EQ(Deployment::current().pushUrl, "https://push.example/topics");
    EXPECT_EQ(Device::current().screenSize, QSize(640, 1136));
    EXPECT_EQ(Device::current().dpi, 326);
    EXPECT_EQ(Device::current().os, "iPhone OS 6.1 iPhone5,2");
}

TEST(Desktop, AMalformedVariableEndsTheStartWithOneLineThatNamesIt)
{
    // The values fail for different reasons. A host must come without scheme, port, user or blank;
    // 65536 is one more than the highest port; /etc/passwd can be read but holds no certificate; a
    // screen needs two sizes and a density above zero; and a line break in the last value would
    // spoil the report of one line.
    const std::pair<const char*, const char*> cases[]{{"ORVANE_SERVER_HOST", "https://host"},
                                                      {"ORVANE_SERVER_HOST", "host:443"},
                                                      {"ORVANE_SERVER_HOST", "user@host"},
                                                      {"ORVANE_SERVER_HOST", "two words"},
                                                      {"ORVANE_SERVER_PORT", "65536"},
                                                      {"ORVANE_SERVER_PORT", "443x"},
                                                      {"ORVANE_CA_FILE", "/no/such.pem"},
                                                      {"ORVANE_CA_FILE", "/etc/passwd"},
                                                      {"ORVANE_PUSH_URL", "push.example"},
                                                      {"ORVANE_PUSH_URL", "file:///etc"},
                                                      {"ORVANE_SCREEN", "540x960"},
                                                      {"ORVANE_SCREEN", "540x960@0"},
                                                      {"ORVANE_SCREEN", "540x960x2@240"},
                                                      {"ORVANE_SCREEN", "99999x960@240"},
                                                      {"ORVANE_OS", "two\nlines"}};
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(value);
        qputenv(name, value);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(installDesktop());
        // The pattern must match the whole output, so a second line, or a line that does not begin
        // with the variable's name, fails the test.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(name + std::string("[^\n]*\n")));
        // Without this the variable would still be set in the next case, which could then fail
        // because of the wrong one.
        qunsetenv(name);
    }
}

class ExitSignal : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Desktop, ExitSignal, testing::Values(SIGINT, SIGTERM));

TEST_P(ExitSignal, EndsTheEventLoopInOrder)
{
    bool announced = false;
    Runtime::instance().addEventListener(Runtime::EXITING, [&] { announced = true; });
    // Has to come before the signal is raised, since the default action of both signals ends the
    // process.
    exitOnSignals();

    // raise returns after the handler has run, so the flag shows what happened inside it. The exit
    // is announced later, when run finds the request and returns 0.
    std::raise(GetParam());
    EXPECT_FALSE(announced) << "nothing may run inside the signal handler";
    EXPECT_EQ(Runtime::instance().run(), 0);
    EXPECT_TRUE(announced);
}

TEST(Desktop, ListsEachNetworkInterfaceOnce)
{
    const auto interfaces = DesktopNetworkInfo().findInterfaces();
    // The loopback interface often has an IPv4 and an IPv6 address, so a list with one entry per
    // address would name it twice. The assertion also protects the next line, which dereferences
    // the result of the search.
    ASSERT_EQ(std::ranges::count(interfaces, "lo", &NetworkInterface::name), 1);
    EXPECT_TRUE(std::ranges::find(interfaces, "lo", &NetworkInterface::name)->active);
}
