#pragma once

#include "framework/communication/connection/ConnectionTask.h"
#include "framework/communication/connection/URLResultEvent.h"

namespace sarvint {

class URLCommand;

/// A connection whose server functions are HTTP requests. Whatever becomes of a request becomes one result,
/// which goes to every listener; `endingCommand` tells them whose it is.
///
/// The broadcast walks the live list by position, and callers rely on what follows from that:
/// - a listener that is appended meanwhile gets this result too;
/// - when a listener removes itself, the one behind it misses this result.
class URLConnection : public ConnectionTask {
    REFLECT(URLConnection, "de.sarvint.logic.communication.connection", ConnectionTask)

public:
    static constexpr auto URL_INTRO = "://";

    using ConnectionTask::ConnectionTask;

    /// The listener must be an Object. It is held weakly, and is called once for each time it was added.
    void addResultEventListener(ResultEventListener* listener);
    /// Removes its first entry, if it has one.
    void removeResultEventListener(const ResultEventListener* listener);

    /// While a result is broadcast, the command whose request it ends; 0 at other times. The result's own
    /// number cannot tell: a 404 carries none, and a reply carries what the server wrote.
    CommandId endingCommand() const { return _endingCommand; }

protected:
    /// Gets a command's COMPLETE event, and has to broadcast a result for it.
    using SuccessCallback = std::function<void(const Event& completion)>;

    /// Raises, and sends nothing, when the lists differ in length or there is no target with a protocol.
    CommandId internalCallServerFunction(const QString& pagePath, const QStringList& paramKeys,
                                         const ValueList& paramValues, SuccessCallback successCallback,
                                         const Type& eventClass = typeOf<URLResultEvent>());
    /// The connection owns the command until it ends.
    CommandId executeCommand(const QString& pagePath, const std::shared_ptr<URLCommand>& command);

    static std::shared_ptr<ResultEvent> getResultEvent(const Event& notification);
    void notifyResultEventListeners(const ResultEvent& event);

    virtual void server_onIOError(const Event& notification);
    virtual void server_onSecurityError(const Event& notification);

private:
    void reportFailure(const char* logPattern, const Event& notification);
    void release(const Event& notification);

    std::vector<Weak<ResultEventListener>> _resultListeners;
    int _broadcastDepth = 0;
    CommandId _endingCommand = 0;
    std::vector<std::shared_ptr<URLCommand>> _commandsInFlight;
};

} // namespace sarvint
