#pragma once

#include "platform/runtime/net/HttpTransfer.h"

namespace platform {

class ProgressEvent : public Event {
public:
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(qint64 bytesLoaded, qint64 bytesTotal)
        : Event(PROGRESS.name), _bytesLoaded(bytesLoaded), _bytesTotal(bytesTotal)
    {
    }

    qint64 bytesLoaded() const { return _bytesLoaded; }
    qint64 bytesTotal() const { return _bytesTotal; }

private:
    qint64 _bytesLoaded;
    qint64 _bytesTotal;
};

/// Posts a file and the request's variables as a multipart form, and announces PROGRESS while it goes out.
class FileUpload : public HttpTransfer {
public:
    static constexpr auto FIELD_NAME = "file";

    /// Raises an IOError when the path names no readable file.
    void upload(const HttpRequest& request, const QString& filePath);

private:
    void progressed(CurlExchange& exchange) override;

    qint64 _bytesAnnounced = 0;
};

} // namespace platform
