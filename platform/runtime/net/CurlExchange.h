#pragma once

#include "platform/runtime/core/Object.h"
#include "platform/runtime/net/HttpRequest.h"

#include <curl/curl.h>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

class CurlLoop;

/// One request and its response in libcurl's hands. It only gathers what happens; HttpTransfer makes the
/// events.
class CurlExchange : public Object {
public:
    /// A response that piles up more than this fails, rather than use up the memory.
    static constexpr qsizetype MAX_RECEIVED_BYTES = 256 << 20;

    struct Failure {
        QString text;
        bool untrusted = false;
    };

    explicit CurlExchange(const QByteArray& url);
    ~CurlExchange() override;

    /// Turns the GET into the POST of a multipart form.
    void post(const FormVariables& variables, const QString& fieldName, const QString& filePath);
    /// `onNews` is called from the event loop whenever something has moved, until `abandon`.
    void start(std::function<void()> onNews);
    void abandon();

    /// 0 until the head of the final response is there.
    int status() const { return _status; }
    /// The body so far; a reader may take away what it has used.
    QByteArray& received() { return _received; }
    qint64 bytesSent() const { return _bytesSent; }
    qint64 bytesToSend() const { return _bytesToSend; }
    bool hasEnded() const { return _ended; }
    const std::optional<Failure>& failure() const { return _failure; }

private:
    friend class CurlLoop;

    static CurlExchange& of(CURL* handle);
    void end(CURLcode result);
    void tellNews();

    void set(CURLoption option, auto value);
    void restrictToOneAttempt();
    void requireTrust();
    void installCallbacks();
    bool takeHeader(std::string_view line);
    bool takeBody(std::string_view bytes);

    CurlLoop& _loop;
    CURL* _handle;
    curl_mime* _form = nullptr;
    curl_slist* _headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::function<void()> _onNews;
    bool _running = false;

    int _status = 0;
    QByteArray _received;
    qint64 _bytesSent = 0;
    qint64 _bytesToSend = 0;
    bool _ended = false;
    std::optional<Failure> _failure;
};

} // namespace platform
