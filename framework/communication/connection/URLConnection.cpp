#include "framework/communication/connection/URLConnection.h"

#include "framework/communication/connection/URLCommand.h"

#include <QScopedValueRollback>

namespace sarvint {
namespace {

constexpr int HTTP_NOT_FOUND = 404;

} // namespace

void URLConnection::addResultEventListener(ResultEventListener* listener)
{
    const Weak entry(listener);
    if (!entry)
        throw ArgumentError("A result listener must be a living Object");
    // Not during a broadcast, where closing a gap would make a listener miss the result.
    if (_broadcastDepth == 0)
        std::erase(_resultListeners, nullptr);
    _resultListeners.push_back(entry);
}

void URLConnection::removeResultEventListener(const ResultEventListener* listener)
{
    const auto entry = std::find(_resultListeners.begin(), _resultListeners.end(), listener);
    if (listener && entry != _resultListeners.end())
        _resultListeners.erase(entry);
}

void URLConnection::notifyResultEventListeners(const ResultEvent& event)
{
    const auto guard = keepAlive();
    const QScopedValueRollback depth(_broadcastDepth, _broadcastDepth + 1);
    for (std::size_t position = 0; position < _resultListeners.size(); ++position) {
        if (ResultEventListener* listener = _resultListeners[position].get()) {
            const auto listenerGuard = dynamic_cast<const Object&>(*listener).keepAlive();
            listener->onResultEventReceived(event);
        }
    }
}

CommandId URLConnection::internalCallServerFunction(const QString& pagePath, const QStringList& paramKeys,
                                                    const ValueList& paramValues,
                                                    SuccessCallback successCallback, const Type& eventClass)
{
    const auto command = std::make_shared<URLCommand>(eventClass);
    command->configure(paramKeys, paramValues);

    command->addEventListener(HttpStatusEvent::RESPONSE_STATUS, this, [this](HttpStatusEvent& event) {
        logger().debug("internalCallServerFunction HTTPResponseStatus: {0}", event.status());
    });
    command->addEventListener(HttpStatusEvent::STATUS, this, [this](HttpStatusEvent& event) {
        logger().debug("internalCallServerFunction HTTPStatus: {0}", event.status());
    });
    command->addEventListener(HttpErrorEvent::IO_ERROR, this, &URLConnection::server_onIOError);
    command->addEventListener(HttpErrorEvent::SECURITY_ERROR, this, &URLConnection::server_onSecurityError);
    command->addEventListener(Event::COMPLETE, this, [this, successCallback](Event& completion) {
        const URLCommand& ended = URLCommand::of(completion);
        const QScopedValueRollback ending(_endingCommand, ended.commandId());
        if (ended.status() != HTTP_NOT_FOUND)
            return successCallback(completion);
        notifyResultEventListeners(*std::make_shared<ResultEvent>(
            ResultEvent::COMMANDLESS_EVENT, ResultCode::RC_FAILED, "HTTP 404: not found"));
    });
    return executeCommand(pagePath, command);
}

CommandId URLConnection::executeCommand(const QString& pagePath, const std::shared_ptr<URLCommand>& command)
{
    const auto target = connectionTarget();
    if (!target || !target->protocol())
        throw TypeError("The connection has no target with a protocol");

    const CommandId id =
        command->execute(target->protocol()->name() + URL_INTRO + target->address().value_or("") + pagePath);
    _commandsInFlight.push_back(command);
    // Ahead of the other listeners, which may raise. The dispatch keeps the command alive for them.
    constexpr ListenerOptions first{.priority = std::numeric_limits<int>::max()};
    command->addEventListener(Event::COMPLETE, this, &URLConnection::release, first);
    command->addEventListener(HttpErrorEvent::IO_ERROR, this, &URLConnection::release, first);
    command->addEventListener(HttpErrorEvent::SECURITY_ERROR, this, &URLConnection::release, first);
    return id;
}

void URLConnection::release(const Event& notification)
{
    std::erase(_commandsInFlight, shared(&URLCommand::of(notification)));
}

std::shared_ptr<ResultEvent> URLConnection::getResultEvent(const Event& notification)
{
    return URLResultEvent::readFromURLRequestEvent(notification);
}

void URLConnection::server_onIOError(const Event& notification)
{
    reportFailure("server io error: {0}", notification);
}

void URLConnection::server_onSecurityError(const Event& notification)
{
    reportFailure("server security error: {0}", notification);
}

void URLConnection::reportFailure(const char* logPattern, const Event& notification)
{
    const auto result = getResultEvent(notification);
    logger().error(logPattern, result);
    if (loginState() == LoginState::LOGGING_IN || loginState() == LoginState::LOGGING_OFF)
        internalSetLoginState(LoginState::LOGIN_FAILED);
    const QScopedValueRollback ending(_endingCommand, URLCommand::of(notification).commandId());
    notifyResultEventListeners(*result);
}

} // namespace sarvint
