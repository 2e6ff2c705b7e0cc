#include "framework/components/lnf/LnFXBorderContainer.h"

namespace sarvint {

const ConfigurationKeys& LnFXBorderContainer::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::UnknownKey,
        {
            {CFG_KEY_BORDER_COLOR, toStyle<Rgb>("borderColor")},
            {CFG_KEY_BORDER_ALPHA, toStyle<double>("borderAlpha")},
            {CFG_KEY_BORDER_WEIGHT_DP, PLAIN(setBorderWeightDP)},
            {CFG_KEY_DRAW_BORDER, toStyle<bool>("borderVisible")},
            {CFG_KEY_BACKGROUND_COLOR, toStyle<Rgb>("backgroundColor")},
            {CFG_KEY_BACKGROUND_ALPHA, toStyle<double>("backgroundAlpha")},
            {CFG_KEY_RADIUS_DP, PLAIN(setCornerRadiusDP)},
        },
    };
    return keys;
}

} // namespace sarvint
