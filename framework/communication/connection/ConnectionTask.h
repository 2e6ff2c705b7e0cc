#pragma once

#include "framework/communication/connection/Connection.h"
#include "framework/communication/connection/ConnectionTarget.h"
#include "framework/communication/credentials/Credentials.h"
#include "framework/communication/credentials/LoginState.h"
#include "framework/logic/basics/tasks/AbstractResourceTask.h"

namespace sarvint {

/// A connection as a task. Starting it connects; once connected it logs in, if it has credentials; once
/// logged off it disconnects. A subclass supplies those steps, and moves the states on when each has ended.
///
/// The task stops itself as soon as connecting has begun, so watch the connection state, not the task's. A
/// step that the states forbid is logged as a warning and left out.
class ConnectionTask : public AbstractResourceTask, public Connection {
    REFLECT(ConnectionTask, "de.sarvint.logic.communication.connection", AbstractResourceTask)

public:
    static constexpr auto PROPERTY_CONNECTIONSTATE = "CONNECTIONSTATE";
    static constexpr auto PROPERTY_LOGINSTATE = "LOGINSTATE";
    static constexpr auto PROPERTY_CONNECTIONTARGET = "CONNECTIONTARGET";
    static constexpr auto PROPERTY_CREDENTIALS = "CREDENTIALS";

    explicit ConnectionTask(const std::shared_ptr<ConnectionTarget>& target = {},
                            const std::shared_ptr<Credentials>& credentials = {});

    ConnectionState::Ref connectionState() const override;
    virtual LoginState::Ref loginState() const;
    virtual std::shared_ptr<Credentials> credentials() const;
    /// Raises READ_ONLY unless NOT_LOGGED_IN.
    virtual void setCredentials(const std::shared_ptr<Credentials>& credentials);
    virtual std::shared_ptr<ConnectionTarget> connectionTarget() const;
    /// Raises READ_ONLY unless NOT_CONNECTED.
    virtual void setConnectionTarget(const std::shared_ptr<ConnectionTarget>& target);

    /// From any task state.
    void start() override;
    void stop() override { AbstractResourceTask::stop(); }
    /// Logs out first, unless LOGGED_OFF. Always false.
    virtual bool startDisconnect();

    void propertyChanged(PropertyEvent& event) override;
    QString toString() const override;

    // Both raise.
    void writeTo(ByteBuffer& bytes) const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    virtual void internalSetConnectionState(ConnectionState::Ref state);
    virtual void internalSetLoginState(LoginState::Ref state);

    // A subclass overrides the steps that it can reach; these raise.
    virtual void internalConnect();
    virtual void internalDisconnect();
    virtual void internalLogin();
    virtual void internalLogout();

    bool refusesUnknownProperties() const override { return true; }

private:
    void connectionStateChanged(ConnectionState::Ref state);
    void startConnect();
    bool startLogin();
    void startLogout();
    bool allows(const char* step, ConnectionState::Ref required) const;
    bool allows(const char* step, LoginState::Ref required) const;

    Field<ConnectionState::Ref> _connectionState;
    Field<LoginState::Ref> _loginState;
    Field<std::shared_ptr<ConnectionTarget>> _connectionTarget;
    Field<std::shared_ptr<Credentials>> _credentials;
};

} // namespace sarvint
