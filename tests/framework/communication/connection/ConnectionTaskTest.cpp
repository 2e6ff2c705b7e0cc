/*
 * Checks the states that a connection passes through from connecting and logging in to logging out
 * and disconnecting. Probe replaces the real steps by ones that write down their names and return,
 * so the task waits until the test sets the state that ends a step. Steps and states go into one
 * history, which makes their order comparable. A step that the states forbid leaves a warning in
 * the log, whereas a forbidden change of a property throws.
 */
#include "framework/communication/connection/ConnectionTask.h"

#include "tests/support/Themed.h"

using namespace rig;
using namespace sarvint;

namespace {

std::shared_ptr<ConnectionTarget> target(const char* address = "host/", double port = 0)
{
    return std::make_shared<ConnectionTarget>(ConnectionProtocol::HTTPS, address, port);
}

/// Writes down its steps and its changes of state; the test ends the steps.
class Probe : public ConnectionTask {
public:
    explicit Probe(const std::shared_ptr<ConnectionTarget>& target,
                   const std::shared_ptr<Credentials>& login = {})
        : ConnectionTask(target, login)
    {
        // Takes each change whose new value is an Enum, so the states of task, connection and
        // login end up in one list, and changes to other kinds of value are passed over.
        addEventListener(ResourceEvent::PROPERTY_CHANGE, [this](ResourceEvent& event) {
            if (const auto state = event.value().object<Enum>())
                _history << state->name();
        });
    }

    using ConnectionTask::internalSetConnectionState;
    using ConnectionTask::internalSetLoginState;

    // Empties the history as it hands it out, so that each check sees just what has come since the
    // one before.
    QString takeHistory() { return std::exchange(_history, {}).join(' '); }

private:
    void internalConnect() override { _history << "connect"; }
    void internalDisconnect() override { _history << "disconnect"; }
    void internalLogin() override { _history << "login"; }
    void internalLogout() override { _history << "logout"; }

    QStringList _history;
};

QStringList warnings(const LogCapture& log)
{
    // Cuts the package prefix that the names of the states share, so that
    // "connection::ConnectionState.CONNECTED" is left of a state.
    return log.lines().filter("warn: ").replaceInStrings("de.sarvint.logic.communication.", "");
}

using ConnectionTaskTest = Themed;

} // namespace

TEST_F(ConnectionTaskTest, ConnectsLogsInLogsOutAndDisconnects)
{
    const LogCapture log;
    Probe task(target(), std::make_shared<Credentials>("ada", "s3cret"));
    task.start();
    EXPECT_EQ(task.takeHistory(), "INITIALIZED STARTED CONNECTING connect CANCELING");
    // With credentials at hand, CONNECTED leads straight on to the login, without another call
    // from outside.
    task.internalSetConnectionState(ConnectionState::CONNECTED);
    EXPECT_EQ(task.takeHistory(), "CONNECTED LOGGING_IN login");
    task.internalSetLoginState(LoginState::LOGGED_IN);
    // While logged in, the task has to log out first, so this returns false. The disconnect
    // follows by itself once LOGGED_OFF is set.
    EXPECT_FALSE(task.startDisconnect());
    EXPECT_EQ(task.takeHistory(), "LOGGED_IN LOGGING_OFF logout");
    task.internalSetLoginState(LoginState::LOGGED_OFF);
    EXPECT_EQ(task.takeHistory(), "LOGGED_OFF DISCONNECTING disconnect");

    EXPECT_THAT(warnings(log), IsEmpty());
    EXPECT_TRUE(task.toString().contains("ada"));
    EXPECT_FALSE((log.text() + task.toString()).contains("s3cret"));
}

TEST_F(ConnectionTaskTest, OnlyWarnsOfAStepThatItsStatesForbid)
{
    const LogCapture log;
    Probe task(nullptr);
    task.start();
    // Without a target the task starts, but neither CONNECTING nor the connect step appears.
    EXPECT_EQ(task.takeHistory(), "INITIALIZED STARTED CANCELING");
    task.startDisconnect();
    task.setConnectionTarget(target());
    task.start();
    task.internalSetConnectionState(ConnectionState::CONNECTED);
    task.takeHistory();
    task.start();
    task.startDisconnect();
    // BROKEN also moves the login to LOGGED_OFF, though no login took place. LOGGED_OFF in turn
    // asks for a disconnect, which a broken connection does not allow: that is the sixth warning.
    task.internalSetConnectionState(ConnectionState::BROKEN);
    EXPECT_EQ(task.takeHistory(), "INITIALIZED STARTED CANCELING BROKEN LOGGED_OFF");
    // CONNECTED asks for a login again, but LOGGED_OFF does not allow one, which gives the seventh
    // warning.
    task.internalSetConnectionState(ConnectionState::CONNECTED);

    EXPECT_THAT(
        warnings(log),
        ElementsAre(
            "warn: cannot connect because connection target isn't set",
            "warn: cannot logout due to current connection state: connection::ConnectionState.NOT_CONNECTED",
            "warn: cannot login because credentials aren't set",
            "warn: cannot connect due to current connection state: connection::ConnectionState.CONNECTED",
            "warn: cannot logout due to current login state: credentials::LoginState.NOT_LOGGED_IN",
            "warn: cannot disconnect due to current connection state: connection::ConnectionState.BROKEN",
            "warn: cannot login due to current login state: credentials::LoginState.LOGGED_OFF"));
}

TEST_F(ConnectionTaskTest, KeepsItsTargetAndCredentialsOnceTheyAreInUse)
{
    const auto first = target();
    Probe task(nullptr, std::make_shared<Credentials>());
    EXPECT_TRUE(task.setProperty("CONNECTIONTARGET", first));
    task.start();
    task.internalSetConnectionState(ConnectionState::CONNECTED);

    // The target is locked by the state of the connection and the credentials by that of the
    // login. CONNECTED has started the login at once, so both are locked here.
    EXPECT_EQ(
        messageOf<PropertyError>([&] { task.setProperty("CONNECTIONTARGET", target()); }),
        "can only be changed if de.sarvint.logic.communication.connection::ConnectionState.NOT_CONNECTED");
    EXPECT_EQ(messageOf<PropertyError>([&] { task.setProperty("CREDENTIALS", nullptr); }),
              "can only be changed if de.sarvint.logic.communication.credentials::LoginState.NOT_LOGGED_IN");
    // The two states cannot be set as properties and are refused just like a name that does not
    // exist.
    for (const char* name : {"CONNECTIONSTATE", "LOGINSTATE", "NO_SUCH"})
        EXPECT_THROW(task.setProperty(name, nullptr), PropertyError) << name;
    EXPECT_EQ(task.connectionTarget(), first);
    EXPECT_TRUE(task.credentials());
}

TEST_F(ConnectionTaskTest, RaisesForAStepThatItsClassLacks)
{
    // The missing step raises when it is run, not when the task is built, so a subclass that
    // forgets one can still be created.
    EXPECT_EQ(messageOf([] { ConnectionTask(target()).start(); }),
              "ConnectionTask internalConnect is abstract and needs to be overridden in subclass!");
}

TEST(ConnectionTarget, ComparesByAddressWithoutCaseThenPortThenProtocol)
{
    const auto plain = target("b/", 2);
    plain->setProtocol(ConnectionProtocol::HTTP);
    const auto comparator = plain->comparator();
    EXPECT_TRUE(target("Host/")->equals(*target("host/")));
    // The address decides first: a/ with port 9 comes before b/ with port 2. With equal addresses
    // the lower port comes first, and when both are equal HTTPS sorts after HTTP.
    EXPECT_LT(comparator->compare(target("a/", 9), plain), 0);
    EXPECT_LT(comparator->compare(target("b/", 1), plain), 0);
    EXPECT_GT(comparator->compare(target("b/", 2), plain), 0);
}
