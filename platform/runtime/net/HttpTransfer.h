#pragma once

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/net/HttpRequest.h"

namespace platform {

class CurlExchange;

class HttpStatusEvent : public Event {
public:
    /// The head of the response has come; none of its body has been announced yet.
    static constexpr EventType<HttpStatusEvent> RESPONSE_STATUS{"httpResponseStatus"};
    /// The same status once more, just before the transfer ends.
    static constexpr EventType<HttpStatusEvent> STATUS{"httpStatus"};

    HttpStatusEvent(EventType<HttpStatusEvent> type, int status) : Event(type.name), _status(status) {}

    int status() const { return _status; }

private:
    int _status;
};

class HttpErrorEvent : public Event {
public:
    static constexpr EventType<HttpErrorEvent> IO_ERROR{"ioError"};
    /// The server's certificate is not trusted, or is not for that host. Nothing was sent to it.
    static constexpr EventType<HttpErrorEvent> SECURITY_ERROR{"securityError"};

    HttpErrorEvent(EventType<HttpErrorEvent> type, QString text) : Event(type.name), _text(std::move(text)) {}

    const QString& text() const { return _text; }

private:
    QString _text;
};

/// What HttpLoader, FileUpload and LineStream share: one request at a time, run by the event loop.
///
/// - A transfer sends OPEN, then RESPONSE_STATUS and STATUS if the server answers, and ends with exactly one
///   of COMPLETE, IO_ERROR and SECURITY_ERROR. An error status is a completion.
/// - No event comes from inside the call that starts it, and none after it was closed or destroyed. A handler
///   may close it, start it anew or drop the last `shared_ptr` to it.
/// - The server sees the request at most once. Certificate and host name are always verified, and a redirect
///   is followed only to HTTPS.
class HttpTransfer : public EventDispatcher {
public:
    static constexpr EventType<Event> OPEN{"open"};

    ~HttpTransfer() override;

    bool isRunning() const { return _exchange != nullptr; }
    /// Abandons the request without an event.
    void close();

    /// 0 until RESPONSE_STATUS.
    int status() const { return _status; }
    /// The body of the response, from COMPLETE on.
    const QByteArray& data() const { return _data; }
    /// Hands the body over, for a reader that works in place.
    QByteArray takeData() { return std::exchange(_data, {}); }

protected:
    /// Abandons a request that still runs, and starts a GET with the variables as its query.
    void startGet(const HttpRequest& request);
    /// The same for a POST of the variables and the file as a multipart form.
    void startPost(const HttpRequest& request, const QString& fieldName, const QString& filePath);

    /// Something was sent or received.
    virtual void progressed(CurlExchange& /*exchange*/) {}
    /// Dispatches the event unless a handler has abandoned that exchange.
    void announce(const CurlExchange& exchange, Event&& event);

private:
    void start(std::shared_ptr<CurlExchange> exchange, Milliseconds idleTimeout);
    void restartIdleTimer();
    void catchUp();
    void finish(Event&& event);

    std::shared_ptr<CurlExchange> _exchange;
    Milliseconds _idleTimeout{};
    Timer _idleTimer;
    bool _openAnnounced = false;
    int _status = 0;
    QByteArray _data;
};

} // namespace platform
