#include "platform/runtime/net/CurlExchange.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/net/CurlLoop.h"
#include "platform/runtime/system/Deployment.h"

#include <QFile>
#include <QUrl>

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 5;

bool isLoopback(const QByteArray& url)
{
    const QString host = QUrl::fromEncoded(url).host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

/// A callback for the bytes that libcurl hands out. When the method answers false, the request fails.
template<auto method>
size_t deliver(char* bytes, size_t, size_t count, void* exchange)
{
    bool taken = false;
    guarded([&] { taken = (static_cast<CurlExchange*>(exchange)->*method)({bytes, count}); });
    return taken ? count : CURL_WRITEFUNC_ERROR;
}

} // namespace

void CurlExchange::set(CURLoption option, auto value)
{
    // Going on without an option could mean going on without a safeguard.
    if (const CURLcode code = curl_easy_setopt(_handle, option, value))
        _failure = {curl_easy_strerror(code)};
}

CurlExchange::CurlExchange(const QByteArray& url) : _loop(CurlLoop::instance()), _handle(curl_easy_init())
{
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // or abandoning a request would wait for its name look-up
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (isLoopback(url))
        set(CURLOPT_NOPROXY, "*");
    restrictToOneAttempt();
    requireTrust();
    installCallbacks();
    if (!_failure) // without a URL it fails as soon as it starts
        set(CURLOPT_URL, url.constData());
}

CurlExchange::~CurlExchange()
{
    abandon();
    curl_easy_cleanup(_handle);
    curl_mime_free(_form);
    curl_slist_free_all(_headers);
}

void CurlExchange::restrictToOneAttempt()
{
    // libcurl repeats a request when a reused connection dies or an HTTP/2 stream is refused. A connection of
    // its own rules out both, and costs little because the TLS session is resumed.
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    // It also repeats a POST whose "Expect: 100-continue" was turned down.
    _headers = curl_slist_append(nullptr, "Expect:");
    set(CURLOPT_HTTPHEADER, _headers);
}

void CurlExchange::requireTrust()
{
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");

    // The system's folder of certificates is read on demand, whereas its bundle of the same ones would be
    // parsed whole, on this thread, for each connection. That leaves the bundle's place to the further
    // certificate.
    const QByteArray further = QFile::encodeName(Deployment::current().caFile);
    const bool hasSystemFolder = curl_version_info(CURLVERSION_NOW)->capath;
    if (hasSystemFolder || !further.isEmpty())
        set(CURLOPT_CAINFO, further.isEmpty() ? nullptr : further.constData());
}

void CurlExchange::installCallbacks()
{
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_ERRORBUFFER, _errorText.data());
    set(CURLOPT_HEADERFUNCTION, &deliver<&CurlExchange::takeHeader>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &deliver<&CurlExchange::takeBody>);
    set(CURLOPT_WRITEDATA, this);
}

void CurlExchange::post(const FormVariables& variables, const QString& fieldName, const QString& filePath)
{
    _form = curl_mime_init(_handle);
    const auto addField = [this](const QString& name) {
        curl_mimepart* field = curl_mime_addpart(_form);
        curl_mime_name(field, qUtf8Printable(name));
        return field;
    };
    for (const auto& [name, value] : variables) {
        const QByteArray bytes = value.toUtf8();
        curl_mime_data(addField(name), bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    curl_mime_filedata(addField(fieldName), QFile::encodeName(filePath).constData());
    set(CURLOPT_MIMEPOST, _form);

    const curl_xferinfo_callback onProgress = [](void* self, curl_off_t, curl_off_t, curl_off_t total,
                                                 curl_off_t sent) {
        auto& exchange = *static_cast<CurlExchange*>(self);
        exchange._bytesToSend = total;
        if (std::exchange(exchange._bytesSent, sent) != sent)
            guarded([&] { exchange._loop.queueNews(&exchange); });
        return 0;
    };
    set(CURLOPT_XFERINFOFUNCTION, onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
}

void CurlExchange::start(std::function<void()> onNews)
{
    _onNews = std::move(onNews);
    _loop.add(_handle);
    _running = true;
}

void CurlExchange::abandon()
{
    if (std::exchange(_running, false))
        _loop.remove(_handle);
}

CurlExchange& CurlExchange::of(CURL* handle)
{
    void* exchange = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
    return *static_cast<CurlExchange*>(exchange);
}

bool CurlExchange::takeHeader(std::string_view line)
{
    if (line == "\r\n" || line == "\n") {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        curl_header* location = nullptr;
        const bool redirects =
            status / 100 == 3
            && curl_easy_header(_handle, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK;
        if (status >= 200 && !redirects)
            _status = static_cast<int>(status);
    }
    _loop.queueNews(this);
    return true;
}

bool CurlExchange::takeBody(std::string_view bytes)
{
    if (_received.size() + std::ssize(bytes) > MAX_RECEIVED_BYTES) {
        _failure = {"The response is too large"};
        return false;
    }
    _received.append(bytes.data(), std::ssize(bytes));
    _loop.queueNews(this);
    return true;
}

void CurlExchange::end(CURLcode result)
{
    _ended = true;
    _loop.queueNews(this);
    if (_failure)
        return;
    if (result != CURLE_OK) {
        _failure = {_errorText.front() ? _errorText.data() : curl_easy_strerror(result),
                    result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE};
    } else if (!_status) {
        _failure = {"The response ended within its head"};
    }
}

void CurlExchange::tellNews()
{
    if (_running)
        _onNews();
}

} // namespace platform
