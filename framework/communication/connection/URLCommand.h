#pragma once

#include "framework/communication/connection/ResultEvent.h"
#include "platform/runtime/core/Value.h"
#include "platform/runtime/net/HttpLoader.h"

#include <QStringList>

namespace sarvint {

/// One call of a server function: a GET whose query also carries the command's number and the name of the
/// result class that it expects.
class URLCommand : public HttpLoader {
    REFLECT(URLCommand, "de.sarvint.logic.communication.connection", Object)

public:
    static constexpr auto PARAM_COMMAND_ID = "cmdId";
    static constexpr auto PARAM_EVENT_CLASS = "eventClass";
    static constexpr Milliseconds DEFAULT_REQUEST_TIMEOUT = 10s;

    explicit URLCommand(const Type& eventClass,
                        HttpRequest request = {.idleTimeout = DEFAULT_REQUEST_TIMEOUT});

    /// The command that sent this event.
    static URLCommand& of(const Event& notification)
    {
        return dynamic_cast<URLCommand&>(*notification.target());
    }

    /// A key keeps its first value; a list goes out as one variable for each element. Raises an ArgumentError
    /// when the lengths differ.
    void configure(const QStringList& keys, const ValueList& values);
    CommandId execute(const QString& url);

    /// The values that it sends for a variable whose name holds "password", in any case; none is empty.
    /// Whatever quotes the request is cleaned of them before it is logged.
    QStringList passwords() const;

    /// 0 until the command is executed.
    CommandId commandId() const { return _commandId; }

private:
    const Type& _eventClass;
    HttpRequest _request;
    QStringList _keys;
    CommandId _commandId = 0;
};

} // namespace sarvint
