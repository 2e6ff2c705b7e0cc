#include "framework/components/lnf/LnFXActionBar.h"

#include "framework/components/lnf/LnFXSimpleRect.h"

namespace sarvint {

const ConfigurationKeys& LnFXActionBar::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_BACKGROUND_RECT_CFG, toPart(&Plain::bgrRect)},
            {CFG_KEY_LEFT_GROUP_VERTICAL_ALIGN, PLAIN(setLeftGroupVAlign)},
            {CFG_KEY_LEFT_GROUP_HORIZONTAL_ALIGN, PLAIN(setLeftGroupHAlign)},
            {CFG_KEY_RIGHT_GROUP_VERTICAL_ALIGN, PLAIN(setRightGroupVAlign)},
            {CFG_KEY_RIGHT_GROUP_HORIZONTAL_ALIGN, PLAIN(setRightGroupHAlign)},
            {CFG_KEY_LEFT_GROUP_PERCENT_WIDTH, PLAIN(setLeftGroupPercentWidth)},
            {CFG_KEY_RIGHT_GROUP_PERCENT_WIDTH, PLAIN(setRightGroupPercentWidth)},
            {CFG_KEY_LEFT_GROUP_ACTIVATE, PLAIN(setActivateLeftGroup)},
            {CFG_KEY_RIGHT_GROUP_ACTIVATE, PLAIN(setActivateRightGroup)},
            {CFG_KEY_GROUP_GAP_DP, PLAIN(setLeftToRightGapDP)},
            {CFG_KEY_LEFT_GROUP_PADDING_LEFT_DP, PLAIN(setLeftGroupPaddingLeftDP)},
            {CFG_KEY_LEFT_GROUP_PADDING_RIGHT_DP, PLAIN(setLeftGroupPaddingRightDP)},
            {CFG_KEY_LEFT_GROUP_PADDING_TOP_DP, PLAIN(setLeftGroupPaddingTopDP)},
            {CFG_KEY_LEFT_GROUP_PADDING_BOTTOM_DP, PLAIN(setLeftGroupPaddingBottomDP)},
            {CFG_KEY_RIGHT_GROUP_PADDING_LEFT_DP, PLAIN(setRightGroupPaddingLeftDP)},
            {CFG_KEY_RIGHT_GROUP_PADDING_RIGHT_DP, PLAIN(setRightGroupPaddingRightDP)},
            {CFG_KEY_RIGHT_GROUP_PADDING_TOP_DP, PLAIN(setRightGroupPaddingTopDP)},
            {CFG_KEY_RIGHT_GROUP_PADDING_BOTTOM_DP, PLAIN(setRightGroupPaddingBottomDP)},
            {CFG_KEY_LEFT_GROUP_GAP_DP, PLAIN(setLeftGroupGapDP)},
            {CFG_KEY_RIGHT_GROUP_GAP_DP, PLAIN(setRightGroupGapDP)},
        },
    };
    return keys;
}

LnFXActionBar::LnFXActionBar() : Configurable(CFG_KEYS())
{
    setBgrRect(make<LnFXSimpleRect>());
}

} // namespace sarvint
