#include "framework/logic/basics/ColorUtils.h"

#include <cmath>

namespace sarvint {
namespace {

constexpr int FULL = 0xFF;

double fraction(double percent)
{
    return std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0) / 100;
}

Rgb mapChannels(Rgb color, const auto& change)
{
    const auto [r, g, b] = ColorUtils::hexToRgb(color);
    return ColorUtils::rgbToHex(static_cast<int>(change(r)), static_cast<int>(change(g)),
                                static_cast<int>(change(b)));
}

} // namespace

ColorUtils::Channels ColorUtils::hexToRgb(Rgb color)
{
    const auto channel = [color](int shift) { return static_cast<int>(color >> shift & FULL); };
    return {channel(16), channel(8), channel(0)};
}

Rgb ColorUtils::rgbToHex(int r, int g, int b)
{
    return static_cast<Rgb>(r << 16 | g << 8 | b);
}

Rgb ColorUtils::brightenColor(Rgb color, double percent)
{
    return mapChannels(color, [=](int channel) { return channel + (FULL - channel) * fraction(percent); });
}

Rgb ColorUtils::darkenColor(Rgb color, double percent)
{
    return mapChannels(color, [=](int channel) { return channel * (1 - fraction(percent)); });
}

double ColorUtils::brightness(Rgb color)
{
    const auto [r, g, b] = hexToRgb(color);
    return std::max({r, g, b}) / double{FULL};
}

} // namespace sarvint
