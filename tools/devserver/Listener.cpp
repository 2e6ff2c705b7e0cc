#include "tools/devserver/Listener.h"

#include <utility>

namespace devserver {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";

/// httplib's own pool would fill up with push streams, and cannot be stopped while a client stays silent.
class Connections : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        const std::scoped_lock lock(_mutex);
        _open.remove_if([](const Connection& connection) { return connection.isOver; });
        auto& connection = _open.emplace_back(*this);
        connection.thread = std::jthread([this, &connection, serve = std::move(serve)] {
            current = &connection;
            serve();
            const std::scoped_lock lock(_mutex);
            close(std::exchange(connection.socket, -1));
            connection.isOver = true;
        });
    }

    void shutdown() override
    {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
            for (const auto& connection : _open)
                connection.cut();
        }
        for (auto& connection : _open)
            connection.thread.join();
    }

    /// httplib keeps a connection's socket to itself, but OpenSSL shows it at the start of the handshake.
    static void noteSocket(const SSL* session, int step, int)
    {
        if (step != SSL_CB_HANDSHAKE_START || current->socket >= 0)
            return;
        const std::scoped_lock lock(current->owner._mutex);
        current->socket = fcntl(SSL_get_fd(session), F_DUPFD_CLOEXEC, 0);
        if (current->owner._isStopping)
            current->cut();
    }

    static void cutCurrent() { current->cut(); }

private:
    struct Connection {
        Connections& owner;
        int socket = -1; // a duplicate, so that it stays valid when httplib closes its own
        bool isOver = false;
        std::jthread thread;

        void cut() const { ::shutdown(socket, SHUT_RDWR); }
    };

    static inline thread_local Connection* current = nullptr;

    std::mutex _mutex;
    std::list<Connection> _open;
    bool _isStopping = false;
};

} // namespace

Listener::Listener(const Certificate& certificate, int port, Handler handler)
    : SSLServer(certificate.x509(), certificate.key()), _port(port)
{
    if (!is_valid())
        throw std::runtime_error("OpenSSL refused the certificate");
    SSL_CTX_set_info_callback(ssl_context(), Connections::noteSocket);
    new_task_queue = [] { return new Connections; };
    set_keep_alive_max_count(1);
    set_tcp_nodelay(true);
    // The default is SO_REUSEPORT, under which two servers can be given the same free port.
    set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    Get(".*", std::move(handler));

    if (port == 0 ? (_port = bind_to_any_port(LOOPBACK)) < 0 : !bind_to_port(LOOPBACK, port))
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    ::listen(svr_sock_, SOMAXCONN); // deleting many messages overruns httplib's backlog of five
    _acceptor = std::thread([this] { listen_after_bind(); });
    while (!is_running()) // until then, `stop` would do nothing
        std::this_thread::yield();
}

Listener::~Listener()
{
    stop();
    _acceptor.join();
}

void Listener::dropConnection()
{
    Connections::cutCurrent();
}

} // namespace devserver
