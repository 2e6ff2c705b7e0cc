#include "framework/components/lnf/LnFXBackgroundRect.h"

namespace sarvint {

const ConfigurationKeys& LnFXBackgroundRect::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_BORDER_COLOR, PLAIN(setBorderColor)},
            {CFG_KEY_BORDER_ALPHA, PLAIN(setBorderAlpha)},
            {CFG_KEY_BORDER_WEIGHT_DP, PLAIN(setBorderWeightDP)},
            {CFG_KEY_BACKGROUND_COLOR, PLAIN(setBgrColor)},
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
