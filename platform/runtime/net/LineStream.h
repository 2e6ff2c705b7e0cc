#pragma once

#include "platform/runtime/net/HttpTransfer.h"

namespace platform {

class LineEvent : public Event {
public:
    static constexpr EventType<LineEvent> LINE{"line"};

    explicit LineEvent(QString line) : Event(LINE.name), _line(std::move(line)) {}

    /// Without its line break; may be empty.
    const QString& line() const { return _line; }

private:
    QString _line;
};

/// A GET whose response stays open and is announced line by line, whatever its status. COMPLETE means that
/// the server ended it. A line that is too long, and a last one without a line break, are left out.
class LineStream : public HttpTransfer {
public:
    static constexpr qsizetype MAX_LINE_BYTES = 1 << 20;

    void open(const HttpRequest& request);

private:
    void progressed(CurlExchange& exchange) override;

    bool _inOverlongLine = false;
};

} // namespace platform
