/*
 * Takes one request at a time from its start to its closing event. News from the exchange arrives
 * in `catchUp`, which compares the exchange with what was already announced and sends the missing
 * events in order. Since a handler may close or restart the transfer, the later steps check that
 * their exchange is still the current one.
 */
#include "platform/runtime/net/HttpTransfer.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/core/Text.h"
#include "platform/runtime/net/CurlExchange.h"

namespace platform {

HttpTransfer::~HttpTransfer()
{
    close();
}

void HttpTransfer::close()
{
    _idleTimer.stop();
    if (const auto exchange = std::exchange(_exchange, nullptr))
        exchange->abandon();
}

void HttpTransfer::startGet(const HttpRequest& request)
{
    QByteArray url = request.url.toUtf8();
    // A query already in the URL is extended: `/a?x=1` with y=2 becomes `/a?x=1&y=2`.
    if (!request.variables.empty())
        url += (url.contains('?') ? '&' : '?') + encodeForm(request.variables);
    start(std::make_shared<CurlExchange>(url), request.idleTimeout);
}

void HttpTransfer::startPost(const HttpRequest& request, const QString& fieldName, const QString& filePath)
{
    auto exchange = std::make_shared<CurlExchange>(request.url.toUtf8());
    exchange->post(request.variables, fieldName, filePath);
    start(std::move(exchange), request.idleTimeout);
}

void HttpTransfer::announce(const CurlExchange& exchange, Event&& event)
{
    // A handler that throws must not cost the others the end of the transfer.
    if (&exchange == _exchange.get())
        guarded([&] { dispatchEvent(event); });
}

void HttpTransfer::start(std::shared_ptr<CurlExchange> exchange, Milliseconds idleTimeout)
{
    close();
    _data.clear();
    _openAnnounced = false;
    _status = 0;
    _idleTimeout = idleTimeout;
    // The exchange is stored only once it has started; if `start` throws, the transfer stays
    // closed.
    exchange->start([this] { catchUp(); });
    _exchange = std::move(exchange);
    restartIdleTimer();
}

void HttpTransfer::restartIdleTimer()
{
    _idleTimer.start(_idleTimeout, [this] {
        finish(HttpErrorEvent(HttpErrorEvent::IO_ERROR,
                              formatText("Nothing received for {0} ms", _idleTimeout.count())));
    });
}

void HttpTransfer::catchUp()
{
    // Handlers below may drop the last pointer to the transfer or replace `_exchange`; these two
    // copies keep both objects alive until the end of this method.
    const auto self = keepAlive();
    const auto exchange = _exchange;
    const auto abandoned = [&] { return exchange != _exchange; };
    const int status = exchange->status();
    restartIdleTimer();

    if (!std::exchange(_openAnnounced, true))
        announce(*exchange, Event(OPEN));
    // `_status` starts at 0, so nothing is announced before the final head is there, and later
    // news with the same status is silent.
    if (!abandoned() && std::exchange(_status, status) != status)
        announce(*exchange, HttpStatusEvent(HttpStatusEvent::RESPONSE_STATUS, status));
    if (!abandoned())
        progressed(*exchange);
    if (!exchange->hasEnded())
        return;
    if (status)
        announce(*exchange, HttpStatusEvent(HttpStatusEvent::STATUS, status));
    if (abandoned())
        return;

    if (const auto& failure = exchange->failure()) {
        const auto type = failure->untrusted ? HttpErrorEvent::SECURITY_ERROR : HttpErrorEvent::IO_ERROR;
        finish(HttpErrorEvent(type, failure->text));
    } else {
        _data = std::move(exchange->received());
        finish(Event(Event::COMPLETE));
    }
}

void HttpTransfer::finish(Event&& event)
{
    // Closing comes first, so that a handler finds the transfer idle and can start it anew;
    // closing after the dispatch would cancel that new request.
    close();
    dispatchEvent(event);
}

} // namespace platform
