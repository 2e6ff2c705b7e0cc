/*
 * Cuts the received bytes into lines, leaves an unfinished rest in the exchange's buffer for the
 * next news, and announces the lines afterwards.
 */
#include "platform/runtime/net/LineStream.h"

#include "platform/runtime/net/CurlExchange.h"

#include <QStringList>

namespace platform {

void LineStream::open(const HttpRequest& request)
{
    _inOverlongLine = false;
    startGet(request);
}

void LineStream::progressed(CurlExchange& exchange)
{
    QByteArray& pending = exchange.received();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
        const auto line = QByteArrayView(pending).sliced(start, end - start);
        if (!std::exchange(_inOverlongLine, false) && line.size() <= MAX_LINE_BYTES)
            lines << QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
    }
    pending.remove(0, start);
    // An unfinished line beyond the limit is dropped early to keep the buffer small; the flag
    // makes the loop above skip its remainder up to the next line break.
    if (pending.size() > MAX_LINE_BYTES) {
        _inOverlongLine = true;
        pending.clear();
    }

    for (const QString& line : lines)
        announce(exchange, LineEvent(line));
}

} // namespace platform
