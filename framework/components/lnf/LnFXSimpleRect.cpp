#include "framework/components/lnf/LnFXSimpleRect.h"

namespace sarvint {
namespace {

/// A radius that is no number gives a square corner.
KeyEffect numberOrZero(KeyEffect effect)
{
    return [effect](UIComponent& rect, const Value& value) { effect(rect, value.isNumber() ? value : 0); };
}

} // namespace

const ConfigurationKeys& LnFXSimpleRect::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::UnknownKey,
        {
            {CFG_KEY_BACKGROUND_COLOR, PLAIN(setBgrColor)},
            {CFG_KEY_BORDER_COLOR, PLAIN(setBorderColor)},
            {CFG_KEY_BORDER_ALPHA, PLAIN(setBorderAlpha)},
            {CFG_KEY_BACKGROUND_ALPHA, PLAIN(setBgrAlpha)},
            {CFG_KEY_BORDER_WEIGHT, PLAIN(setBorderWeight)},
            {CFG_KEY_BORDER_WEIGHT_DP, [](Plain& rect, double dp) { rect.Plain::setBorderWeight(toPX(dp)); }},
            {CFG_KEY_SHOW_BORDER, PLAIN(setShowBorder)},
            {CFG_KEY_BOTTOM_LEFT_RADIUS_DP, numberOrZero(PLAIN(setBottomLeftRadiusDP))},
            {CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, numberOrZero(PLAIN(setBottomRightRadiusDP))},
            {CFG_KEY_TOP_LEFT_RADIUS_DP, numberOrZero(PLAIN(setTopLeftRadiusDP))},
            {CFG_KEY_TOP_RIGHT_RADIUS_DP, numberOrZero(PLAIN(setTopRightRadiusDP))},
        },
    };
    return keys;
}

bool LnFXSimpleRect::doInitialize()
{
    // The configuration that is about to be applied costs one gathered redraw; what comes later shows at
    // once.
    if (!isInitialized())
        callLater([this] { setUpdateImmediately(true); });
    return Configurable::doInitialize();
}

} // namespace sarvint
