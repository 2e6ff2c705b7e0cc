/*
 * Passes socket and timer signals from Qt's event loop to libcurl, and libcurl's results back to
 * the exchanges. Through two callbacks libcurl says which sockets and which deadline to wait for.
 * When one of them fires, `drive` lets libcurl act, hands over the results of finished requests,
 * and only then works off the news that the exchanges queued meanwhile.
 */
#include "platform/runtime/net/CurlLoop.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/net/CurlExchange.h"

namespace platform {

CurlLoop& CurlLoop::instance()
{
    // Never deleted, so the reference that each exchange keeps stays valid until the process ends.
    static auto& loop = *new CurlLoop;
    return loop;
}

CurlLoop::CurlLoop()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _tlsSessions = curl_share_init();
    curl_share_setopt(_tlsSessions, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);

    const curl_socket_callback onSocket = [](CURL*, curl_socket_t socket, int interest, void*, void*) {
        guarded([&] { instance().watch(socket, interest); });
        return 0;
    };
    const curl_multi_timer_callback onDeadline = [](CURLM*, long milliseconds, void*) {
        instance().setDeadline(milliseconds);
        return 0;
    };
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, onDeadline);

    _deadline.setTimerType(Qt::PreciseTimer);
    _deadline.setSingleShot(true);
    _deadline.callOnTimeout([this] {
        drive(CURL_SOCKET_TIMEOUT, 0);
        // libcurl does not ask a second time for a deadline that fired a moment too early.
        long milliseconds = -1;
        curl_multi_timeout(_multi, &milliseconds);
        setDeadline(milliseconds);
    });
}

void CurlLoop::add(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_SHARE, _tlsSessions);
    // `CurlExchange::start` marks itself running only after this returns, so a handle refused here
    // is not removed later.
    if (const CURLMcode code = curl_multi_add_handle(_multi, handle))
        throw IOError(curl_multi_strerror(code));
}

void CurlLoop::remove(CURL* handle)
{
    curl_multi_remove_handle(_multi, handle);
}

void CurlLoop::queueNews(CurlExchange* exchange)
{
    // Only neighbours are merged: news from A, A, B, A is queued as A, B, A.
    if (_news.empty() || _news.back() != exchange)
        _news.emplace_back(exchange);
}

void CurlLoop::watch(curl_socket_t socket, int interest)
{
    if (interest == CURL_POLL_REMOVE) {
        _watches.erase(socket);
        return;
    }
    const auto update = [&](QSocketNotifier& notifier, int wanted, int readiness) {
        // A notifier without a socket is new, so it is connected once; later calls only switch it
        // on or off. CURL_POLL_INOUT enables both notifiers, CURL_POLL_IN only the reading one.
        if (!notifier.isValid()) {
            notifier.setSocket(socket);
            QObject::connect(&notifier, &QSocketNotifier::activated,
                             [this, socket, readiness] { drive(socket, readiness); });
        }
        notifier.setEnabled(interest & wanted);
    };
    SocketWatch& watch = _watches[socket];
    update(watch.reading, CURL_POLL_IN, CURL_CSELECT_IN);
    update(watch.writing, CURL_POLL_OUT, CURL_CSELECT_OUT);
}

void CurlLoop::setDeadline(long milliseconds)
{
    // With 0 the timer fires on a later pass of the event loop, so libcurl is not re-entered from
    // its own callback.
    if (milliseconds < 0)
        _deadline.stop();
    else
        _deadline.start(std::chrono::milliseconds(milliseconds));
}

void CurlLoop::drive(curl_socket_t socket, int readiness)
{
    int count = 0;
    curl_multi_socket_action(_multi, socket, readiness, &count);
    // `end` queues news itself, so the loop below also reports the result.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        if (message->msg == CURLMSG_DONE)
            guarded([&] { CurlExchange::of(message->easy_handle).end(message->data.result); });
    }
    while (!_news.empty()) {
        // The strong pointer keeps the exchange alive while its handlers run; one that is already
        // gone is skipped.
        const auto exchange = shared(_news.front().get());
        _news.pop_front();
        if (exchange)
            guarded([&] { exchange->tellNews(); });
    }
}

} // namespace platform
