#pragma once

#include "platform/runtime/core/Object.h"

#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>

#include <deque>
#include <map>

namespace platform {

class CurlExchange;

/// Drives libcurl from Qt's event loop. It comes into being with the first request, and wakes only for a
/// socket or a deadline that libcurl asked for.
class CurlLoop {
public:
    static CurlLoop& instance();

    void add(CURL* handle);
    void remove(CURL* handle);

    /// Lets the exchange tell its news once libcurl has returned, which forbids most calls from its
    /// callbacks.
    void queueNews(CurlExchange* exchange);

private:
    struct SocketWatch {
        QSocketNotifier reading{QSocketNotifier::Read};
        QSocketNotifier writing{QSocketNotifier::Write};
    };

    CurlLoop();
    void watch(curl_socket_t socket, int interest);
    void setDeadline(long milliseconds);
    void drive(curl_socket_t socket, int readiness);

    CURLM* _multi = nullptr;
    CURLSH* _tlsSessions = nullptr;
    std::map<curl_socket_t, SocketWatch> _watches;
    QTimer _deadline; // libcurl counts real time, whatever the Clock says
    std::deque<Weak<CurlExchange>> _news;
};

} // namespace platform
