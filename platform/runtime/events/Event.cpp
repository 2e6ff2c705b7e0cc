#include "platform/runtime/events/Event.h"

#include "platform/runtime/core/Text.h"

namespace platform {

void Event::consume()
{
    preventDefault();
    stopImmediatePropagation();
}

QString Event::toString() const
{
    return formatText(R"([Event type="{0}" bubbles={1} cancelable={2}])",
                      QString::fromUtf8(_type.data(), qsizetype(_type.size())), bubbles(), cancelable());
}

} // namespace platform
