#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

namespace sarvint {

class ColorUtils {
public:
    struct Channels {
        int r;
        int g;
        int b;
    };

    ColorUtils() = delete;

    static Channels hexToRgb(Rgb color);
    /// A channel beyond 255 spills into its neighbour.
    static Rgb rgbToHex(int r, int g, int b);

    // Toward white or black, by 0 to 100 percent of the way.
    static Rgb brightenColor(Rgb color, double percent);
    static Rgb darkenColor(Rgb color, double percent);

    /// The strongest channel, from 0 to 1.
    static double brightness(Rgb color);
};

} // namespace sarvint
