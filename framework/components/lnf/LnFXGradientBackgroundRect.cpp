#include "framework/components/lnf/LnFXGradientBackgroundRect.h"

namespace sarvint {

const ConfigurationKeys& LnFXGradientBackgroundRect::CFG_KEYS()
{
    const auto toGradient = [](Plain& rect, const ValueList& values) {
        std::vector<Rgb> colors;
        for (const Value& value : values)
            colors.push_back(value.as<Rgb>());
        rect.Plain::setBgrGradientColors(colors);
    };
    static const ConfigurationKeys keys = keysWith({CFG_KEY_BACKGROUND_GRADIENT_COLORS, toGradient});
    return keys;
}

} // namespace sarvint
