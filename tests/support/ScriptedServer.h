#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rig {

/// What goes onto the wire after a request, byte for byte, so it may be as broken as a test likes.
struct Answer {
    /// A whole response that offers to keep the connection. `headers` are lines that end in CRLF.
    static Answer of(const QByteArray& body, int status = 200, const QByteArray& headers = {});
    static Answer hangUpAfter(const QByteArray& bytes = {}) { return {bytes, true}; }
    static Answer silence() { return {}; }
    /// The head of a response whose body is what `ScriptedServer::send` adds.
    static Answer stream() { return {"HTTP/1.1 200 OK\r\n\r\n"}; }

    QByteArray bytes;
    bool hangsUp = false;
};

struct SeenRequest {
    QByteArray method;
    QByteArray path;
    QByteArray query;
    /// The query, decoded.
    QMap<QString, QStringList> variables;
    QByteArray body;
};

/// A real TLS server on loopback that gives every request the answer last set. The client trusts the
/// certificate of the server that was made last.
class ScriptedServer {
public:
    explicit ScriptedServer(const char* certifiedNames = "IP:127.0.0.1");
    ~ScriptedServer();

    /// "127.0.0.1:port/"
    QString address() const;
    QString url(const QString& path = {}) const { return "https://" + address() + path; }

    void answerWith(Answer answer);
    /// Writes to the connection that made the last request.
    void send(const QByteArray& bytes);

    std::vector<SeenRequest> requests() const;
    int connectionCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Makes the HTTP client trust this certificate, in place of the one it was given before.
void trustCertificate(const std::string& pem);

} // namespace rig
