#pragma once

#include "tools/devserver/Certificate.h"

#include <httplib.h>

#include <thread>

namespace devserver {

/// Serves GET over TLS on loopback for as long as it lives. Each connection has a thread of its own and
/// carries one request. Destruction cuts the open connections, then waits for their handlers.
class Listener : httplib::SSLServer {
public:
    /// Port 0 takes a free one. Raises `std::runtime_error` when the port cannot be had.
    Listener(const Certificate& certificate, int port, Handler handler);
    ~Listener() override;

    int port() const { return _port; }

    /// For a handler: ends its connection without a reply.
    static void dropConnection();

private:
    int _port;
    std::thread _acceptor;
};

} // namespace devserver
