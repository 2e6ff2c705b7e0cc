/*
 * Checks the file before it touches a request, then leaves the posting to the base class and turns
 * the growing count of sent bytes into progress events.
 */
#include "platform/runtime/net/FileUpload.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/net/CurlExchange.h"

#include <QFileInfo>

namespace platform {

void FileUpload::upload(const HttpRequest& request, const QString& filePath)
{
    const QFileInfo file(filePath);
    if (!file.isFile() || !file.isReadable())
        throw IOError("Cannot read " + filePath);
    _bytesAnnounced = 0;
    startPost(request, FIELD_NAME, filePath);
}

void FileUpload::progressed(CurlExchange& exchange)
{
    // News of received bytes leaves the count as it was and announces nothing.
    if (std::exchange(_bytesAnnounced, exchange.bytesSent()) != exchange.bytesSent())
        announce(exchange, ProgressEvent(exchange.bytesSent(), exchange.bytesToSend()));
}

} // namespace platform
