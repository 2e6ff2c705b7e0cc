/*
 * Runs a small TLS server on threads of the test's own process. An acceptor thread takes
 * connections and gives each one a thread in serve(), which gathers bytes, cuts whole requests out
 * of them with takeRequest() and writes back the answer set at that moment, or else what send()
 * has queued. The test and these threads exchange answers, requests and queued bytes through
 * State, under its mutex.
 */
#include "tests/support/ScriptedServer.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/system/Deployment.h"
#include "tools/devserver/Certificate.h"

#include <QDir>
#include <QTemporaryFile>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace rig {
namespace {

// Waits about 2 ms at most, so the loops soon notice a stop or bytes queued by send().
bool becomesReadable(int socket)
{
    pollfd watch{socket, POLLIN};
    return poll(&watch, 1, 2) > 0;
}

// Plus signs become spaces before the percent codes are resolved, so an encoded plus survives:
// a%2Bb+c gives "a+b c".
QString decode(QByteArray text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

/// Takes the first request out of the input, once all of it is there.
std::optional<SeenRequest> takeRequest(QByteArray& input)
{
    const qsizetype headSize = input.indexOf("\r\n\r\n");
    if (headSize < 0)
        return {};
    const QByteArrayList lines = input.first(headSize).split('\n');
    qsizetype bodySize = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith("Content-Length:"))
            bodySize = line.split(':').last().trimmed().toLongLong();
    }
    // The 4 is the CRLF CRLF that ends the head. With a head of 60 bytes and a body of 10, the
    // input stays untouched until 74 bytes are there.
    if (input.size() < headSize + 4 + bodySize)
        return {};

    const QByteArrayList words = lines.first().split(' ');
    const QByteArrayList target = words.value(1).split('?');
    SeenRequest request{
        words.first(), target.first(), target.value(1), {}, input.sliced(headSize + 4, bodySize)};
    for (const QByteArray& pair : request.query.split('&')) {
        // Split before decoding, so an encoded & or = stays within its value. A repeated name
        // collects, as x=1&x=2 gives x both values; a pair without exactly one = is left out.
        if (const QByteArrayList parts = pair.split('='); parts.size() == 2)
            request.variables[decode(parts[0])] << decode(parts[1]);
    }
    input.remove(0, headSize + 4 + bodySize);
    return request;
}

} // namespace

Answer Answer::of(const QByteArray& body, int status, const QByteArray& headers)
{
    return {"HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n" + headers
            + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body};
}

struct ScriptedServer::State {
    void acceptConnections(const std::stop_token& stop);
    void serve(const std::stop_token& stop, SSL* connection);

    std::shared_ptr<SSL_CTX> tls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;

    // Guards the fields from answer to outbox; those above are set before the acceptor starts.
    std::mutex mutex;
    Answer answer = Answer::of({});
    std::vector<SeenRequest> requests;
    int connectionCount = 0;
    const SSL* lastToAsk = nullptr;
    QByteArray outbox;

    std::jthread acceptor;
};

void ScriptedServer::State::acceptConnections(const std::stop_token& stop)
{
    std::vector<std::jthread> servers;
    while (!stop.stop_requested()) {
        if (!becomesReadable(listener))
            continue;
        const std::scoped_lock lock(mutex);
        ++connectionCount;
        servers.emplace_back([this, stop, socket = accept(listener, nullptr, nullptr)] {
            // A stop shuts the socket down, so that a blocked handshake or read returns and the
            // thread can be joined.
            const std::stop_callback interrupt(stop, [socket] { shutdown(socket, SHUT_RDWR); });
            const std::shared_ptr<SSL> connection(SSL_new(tls.get()), SSL_free);
            SSL_set_fd(connection.get(), socket);
            if (SSL_accept(connection.get()) == 1)
                serve(stop, connection.get());
            close(socket);
        });
    }
}

void ScriptedServer::State::serve(const std::stop_token& stop, SSL* connection)
{
    QByteArray input;
    for (Answer output; !output.hangsUp && !stop.stop_requested();) {
        if (becomesReadable(SSL_get_fd(connection))) {
            // Room for the largest TLS record, so that no decrypted rest stays inside OpenSSL,
            // where poll() would not see it.
            std::array<char, SSL3_RT_MAX_PLAIN_LENGTH> record;
            const int count = SSL_read(connection, record.data(), record.size());
            if (count <= 0)
                return;
            input.append(record.data(), count);
        }
        std::unique_lock lock(mutex);
        if (auto request = takeRequest(input)) {
            requests.push_back(*request);
            lastToAsk = connection;
            output = answer;
        } else {
            output = {lastToAsk == connection ? std::exchange(outbox, {}) : QByteArray()};
        }
        lock.unlock();
        // Written after the lock is released, so that a slow client does not hold up the test or
        // other connections.
        if (!output.bytes.isEmpty())
            SSL_write(connection, output.bytes.constData(), static_cast<int>(output.bytes.size()));
    }
    SSL_shutdown(connection);
}

ScriptedServer::ScriptedServer(const char* certifiedNames) : _state(std::make_unique<State>())
{
    // Writing to a socket that the client has closed would otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    const devserver::Certificate certificate(certifiedNames);
    SSL_CTX_use_certificate(_state->tls.get(), certificate.x509());
    SSL_CTX_use_PrivateKey(_state->tls.get(), certificate.key());
    trustCertificate(certificate.pem());

    // The port stays 0 here, so the system picks a free one and getsockname() tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_state->listener, generic, size) || listen(_state->listener, SOMAXCONN)
        || getsockname(_state->listener, generic, &size))
        throw platform::IOError("Cannot listen on loopback");
    _state->port = ntohs(address.sin_port);
    _state->acceptor = std::jthread([this](const std::stop_token& stop) { _state->acceptConnections(stop); });
}

ScriptedServer::~ScriptedServer()
{
    // Assigning an empty thread requests the stop and joins, so the acceptor no longer polls the
    // listener when it is closed.
    _state->acceptor = {};
    close(_state->listener);
}

QString ScriptedServer::address() const
{
    return QString("127.0.0.1:%1/").arg(_state->port);
}

void ScriptedServer::answerWith(Answer answer)
{
    const std::scoped_lock lock(_state->mutex);
    _state->answer = std::move(answer);
}

void ScriptedServer::send(const QByteArray& bytes)
{
    const std::scoped_lock lock(_state->mutex);
    _state->outbox += bytes;
}

std::vector<SeenRequest> ScriptedServer::requests() const
{
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

int ScriptedServer::connectionCount() const
{
    const std::scoped_lock lock(_state->mutex);
    return _state->connectionCount;
}

void trustCertificate(const std::string& pem)
{
    QTemporaryFile file(QDir::home().filePath("trusted-XXXXXX.pem"));
    // Only the path is handed on, so the file must outlast this object.
    file.setAutoRemove(false);
    file.open();
    file.write(pem.c_str());
    platform::Deployment::current().caFile = file.fileName();
}

} // namespace rig
