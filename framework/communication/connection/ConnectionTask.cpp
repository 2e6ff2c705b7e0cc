/*
 * Drives a connection through its states by reacting to its own property changes. Starting the
 * task sets CONNECTING and calls internalConnect(); when the subclass reports CONNECTED,
 * propertyChanged() begins the login, and when it reports LOGGED_OFF, the disconnect. Each step
 * first checks the states it needs, then sets the state for work in progress, and only then calls
 * the subclass. A state change may therefore run further steps before the call that made it
 * returns.
 */
#include "framework/communication/connection/ConnectionTask.h"

namespace sarvint {
namespace {

constexpr auto NOT_SERIALIZABLE = "ConnectionTask not yet serializable!";

// The steps are not pure virtual, so a subclass may leave out those it never reaches; reaching one
// anyway ends here.
[[noreturn]] void refuseAbstractStep(const char* step)
{
    throw Error(formatText("ConnectionTask {0} is abstract and needs to be overridden in subclass!", step));
}

// Describes the refused change by the field's own property name and type, the value offered and
// the state that would have allowed it.
[[noreturn]] void refuseChange(const FieldBase& field, const Value& offered, const Value& requiredState)
{
    throw PropertyError(PropertyError::READ_ONLY, field.property()->name(), field.property()->type(), offered,
                        "can only be changed if " + requiredState.toString());
}

} // namespace

// Both states are read-only as properties, yet internalSetConnectionState() and
// internalSetLoginState() still move them through the fields. Target and credentials name a
// setter, so that a write by property name meets the same state check as a direct call.
ConnectionTask::ConnectionTask(const std::shared_ptr<ConnectionTarget>& target,
                               const std::shared_ptr<Credentials>& credentials)
    : _connectionState(this, PROPERTY_CONNECTIONSTATE,
                       {.initial = ConnectionState::NOT_CONNECTED, .readOnly = true}),
      _loginState(this, PROPERTY_LOGINSTATE, {.initial = LoginState::NOT_LOGGED_IN, .readOnly = true}),
      _connectionTarget(this, PROPERTY_CONNECTIONTARGET,
                        {.setter = [this](const auto& value) { setConnectionTarget(value); }}),
      _credentials(this, PROPERTY_CREDENTIALS,
                   {.setter = [this](const auto& value) { setCredentials(value); }})
{
    // Sets the fields directly, without the virtual setters and their state checks; a new task is
    // in both initial states anyway.
    _credentials.set(credentials);
    _connectionTarget.set(target);
}

ConnectionState::Ref ConnectionTask::connectionState() const
{
    return _connectionState.get();
}

void ConnectionTask::internalSetConnectionState(ConnectionState::Ref state)
{
    _connectionState.set(state);
}

LoginState::Ref ConnectionTask::loginState() const
{
    return _loginState.get();
}

void ConnectionTask::internalSetLoginState(LoginState::Ref state)
{
    _loginState.set(state);
}

std::shared_ptr<Credentials> ConnectionTask::credentials() const
{
    return _credentials.get();
}

void ConnectionTask::setCredentials(const std::shared_ptr<Credentials>& credentials)
{
    if (loginState() != LoginState::NOT_LOGGED_IN)
        refuseChange(_credentials, credentials, LoginState::NOT_LOGGED_IN);
    // This must be the field's own set(): the property's setter leads back to this method.
    _credentials.set(credentials);
}

std::shared_ptr<ConnectionTarget> ConnectionTask::connectionTarget() const
{
    return _connectionTarget.get();
}

void ConnectionTask::setConnectionTarget(const std::shared_ptr<ConnectionTarget>& target)
{
    if (connectionState() != ConnectionState::NOT_CONNECTED)
        refuseChange(_connectionTarget, target, ConnectionState::NOT_CONNECTED);
    _connectionTarget.set(target);
}

void ConnectionTask::start()
{
    // The state changes below run handlers that may let go of the task, so it is held until this
    // method returns.
    const auto guard = keepAlive();
    // Resetting the state first lets a task that has stopped itself be started again. Connecting
    // still requires NOT_CONNECTED, so a later start on a used connection only logs a warning.
    setState(TaskState::INITIALIZED);
    AbstractResourceTask::start();
}

void ConnectionTask::propertyChanged(PropertyEvent& event)
{
    // The base class handles the event first, because the steps below can change states again and
    // so re-enter this method.
    AbstractResourceTask::propertyChanged(event);
    const Value& state = event.value();
    if (event.concerns(PROPERTY_STATE) && state == TaskState::STARTED) {
        startConnect();
        // Connecting may still be under way here; from now on the connection state carries the
        // progress.
        stop();
    } else if (event.concerns(PROPERTY_CONNECTIONSTATE)) {
        connectionStateChanged(ConnectionState::Ref::from(state));
    } else if (event.concerns(PROPERTY_LOGINSTATE)
               && (state == LoginState::LOGGED_OFF || state == LoginState::LOGIN_FAILED)) {
        // This class's startDisconnect() returns false, so stop() follows; an override that
        // returns true keeps the task running.
        if (!startDisconnect())
            stop();
    }
}

void ConnectionTask::connectionStateChanged(ConnectionState::Ref state)
{
    if (state == ConnectionState::CONNECTED) {
        // A login that cannot begin, for instance without credentials, stops the task but leaves
        // the connection CONNECTED.
        if (!startLogin())
            stop();
    } else if (state == ConnectionState::BROKEN || state == ConnectionState::CANCELED
               || state == ConnectionState::FAILED) {
        // A connection that ends before any login still gets a final login state. Setting it
        // re-enters propertyChanged(), where startDisconnect() finds the connection no longer
        // CONNECTED, logs that and does nothing more.
        if (loginState() == LoginState::NOT_LOGGED_IN)
            internalSetLoginState(LoginState::LOGGED_OFF);
        stop();
    }
}

void ConnectionTask::startConnect()
{
    if (!allows("connect", ConnectionState::NOT_CONNECTED))
        return;
    // The state is still NOT_CONNECTED at this point, so a target can be set and the task started
    // again.
    if (!connectionTarget())
        return logger().warn("cannot connect because connection target isn't set");
    // Set before the call, since a subclass may report CONNECTED or FAILED from within
    // internalConnect(), and a later CONNECTING would overwrite that.
    internalSetConnectionState(ConnectionState::CONNECTING);
    internalConnect();
}

bool ConnectionTask::startLogin()
{
    // The second check runs only if the first passes, so a refusal logs one warning.
    if (!allows("login", ConnectionState::CONNECTED) || !allows("login", LoginState::NOT_LOGGED_IN))
        return false;
    if (!credentials()) {
        logger().warn("cannot login because credentials aren't set");
        return false;
    }
    internalSetLoginState(LoginState::LOGGING_IN);
    internalLogin();
    return true;
}

bool ConnectionTask::startDisconnect()
{
    const auto guard = keepAlive();
    // A full disconnect passes here twice. From LOGGED_IN the first call only starts the logout;
    // once the subclass sets LOGGED_OFF, propertyChanged() calls again, and the second branch
    // disconnects.
    if (loginState() != LoginState::LOGGED_OFF) {
        startLogout();
    } else if (allows("disconnect", ConnectionState::CONNECTED)) {
        internalSetConnectionState(ConnectionState::DISCONNECTING);
        internalDisconnect();
    }
    return false;
}

void ConnectionTask::startLogout()
{
    if (!allows("logout", ConnectionState::CONNECTED) || !allows("logout", LoginState::LOGGED_IN))
        return;
    // As with connecting, the state goes first, so that a logout finished within internalLogout()
    // keeps its LOGGED_OFF.
    internalSetLoginState(LoginState::LOGGING_OFF);
    internalLogout();
}

bool ConnectionTask::allows(const char* step, ConnectionState::Ref required) const
{
    if (connectionState() != required)
        logger().warn("cannot {0} due to current connection state: {1}", step, connectionState());
    return connectionState() == required;
}

bool ConnectionTask::allows(const char* step, LoginState::Ref required) const
{
    if (loginState() != required)
        logger().warn("cannot {0} due to current login state: {1}", step, loginState());
    return loginState() == required;
}

void ConnectionTask::internalConnect()
{
    refuseAbstractStep("internalConnect");
}

void ConnectionTask::internalDisconnect()
{
    refuseAbstractStep("internalDisconnect");
}

void ConnectionTask::internalLogin()
{
    refuseAbstractStep("internalLogin");
}

void ConnectionTask::internalLogout()
{
    refuseAbstractStep("internalLogout");
}

QString ConnectionTask::toString() const
{
    return AbstractResourceTask::toString()
           + formatText("{_connectionState={0},_loginState={1},_connectionTarget={2},_credentials={3}}",
                        _connectionState, _loginState, _connectionTarget, _credentials);
}

void ConnectionTask::writeTo(ByteBuffer&) const
{
    throw Error(NOT_SERIALIZABLE);
}

std::uint32_t ConnectionTask::readFrom(ByteBuffer&)
{
    throw Error(NOT_SERIALIZABLE);
}

} // namespace sarvint
