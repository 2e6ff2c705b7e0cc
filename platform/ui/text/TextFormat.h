#pragma once

#include "platform/ui/text/TextAlign.h"

#include <QString>

namespace platform {

/// How a text field's text is set. Sizes are in pixels.
struct TextFormat {
    static constexpr auto SANS = "_sans";

    QString font = SANS;
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double blockIndent = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
