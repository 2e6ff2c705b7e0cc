#pragma once

#include "framework/communication/connection/ConnectionState.h"

namespace sarvint {

class ConnectionTask;
class Credentials;

class Connection {
public:
    virtual ~Connection() = default;

    virtual ConnectionState::Ref connectionState() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

/// The owner of an application's connection.
class ConnectionManager {
public:
    virtual ~ConnectionManager() = default;

    /// Makes the application's connection. The credentials may be null.
    virtual std::shared_ptr<ConnectionTask>
    setupConnection(const std::shared_ptr<Credentials>& credentials) = 0;
    /// The one that was made last; null before.
    virtual std::shared_ptr<ConnectionTask> connection() const = 0;
    virtual void deinitialize() = 0;
};

} // namespace sarvint
