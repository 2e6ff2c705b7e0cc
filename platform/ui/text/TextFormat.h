#pragma once

#include "platform/ui/core/Styles.h"

namespace platform {

/// How a text field's text is set. Sizes are in pixels.
struct TextFormat {
    static constexpr auto SANS = "_sans";

    QString font = SANS;
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HorizontalAlign align = HorizontalAlign::Left;
    double blockIndent = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
