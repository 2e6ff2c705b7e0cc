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
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_BORDER_COLOR, PLAIN(setBorderColor)},
            {CFG_KEY_BORDER_ALPHA, PLAIN(setBorderAlpha)},
            {CFG_KEY_BORDER_WEIGHT_DP, PLAIN(setBorderWeightDP)},
            {CFG_KEY_BACKGROUND_GRADIENT_COLORS, toGradient},
            {CFG_KEY_BACKGROUND_ALPHA, PLAIN(setBgrAlpha)},
            {CFG_KEY_BOTTOM_LEFT_RADIUS_DP, PLAIN(setBottomLeftRadiusDP)},
            {CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, PLAIN(setBottomRightRadiusDP)},
            {CFG_KEY_TOP_RIGHT_RADIUS_DP, PLAIN(setTopRightRadiusDP)},
            {CFG_KEY_TOP_LEFT_RADIUS_DP, PLAIN(setTopLeftRadiusDP)},
        },
    };
    return keys;
}

} // namespace sarvint
