#pragma once

#include "framework/communication/connection/ResultCode.h"
#include "platform/runtime/core/Object.h"

#include <cstdint>
#include <optional>

namespace sarvint {

/// The running number of a command; the first is 1.
using CommandId = std::uint32_t;

/// The outcome of one command. It is broadcast to result listeners, not dispatched as an Event.
class ResultEvent : public Object {
    REFLECT(ResultEvent, "de.sarvint.logic.communication.connection", Object)

public:
    static constexpr CommandId COMMANDLESS_EVENT = 0;

    explicit ResultEvent(CommandId referringCommandId = COMMANDLESS_EVENT,
                         std::optional<ResultCode> resultCode = {},
                         std::optional<QString> resultMessage = {});

    std::uint32_t eventId() const { return _eventId; }
    CommandId referringCommandId() const { return _referringCommandId; }
    const std::optional<ResultCode>& resultCode() const { return _resultCode; }
    /// As the server wrote it, less the passwords that the command sent, and so it may still quote the
    /// request: log the result itself, or `withoutQueries` of this.
    const std::optional<QString>& resultMessage() const { return _resultMessage; }

    /// Safe to log.
    QString toString() const override;

protected:
    CommandId _referringCommandId;
    std::optional<ResultCode> _resultCode;
    std::optional<QString> _resultMessage;

private:
    std::uint32_t _eventId;
};

class ResultEventListener {
public:
    virtual ~ResultEventListener() = default;

    virtual void onResultEventReceived(const ResultEvent& event) = 0;
};

} // namespace sarvint
