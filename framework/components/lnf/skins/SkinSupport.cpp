/*
 * Gives skins a fill shaded for their state and owners word of a label's truncation, keeping no
 * data between calls.
 */
#include "framework/components/lnf/skins/SkinSupport.h"

#include "framework/logic/basics/ColorUtils.h"
#include "platform/ui/controls/Label.h"

namespace sarvint {

Rgb shadedForState(const UIComponent& skin, Rgb fill)
{
    // Down outranks over, so a skin in both states is shaded by 25 and not by 7.
    const bool down = skin.isInState("down") || skin.isInState("downStates");
    if (!down && !skin.isInState("over") && !skin.isInState("overStates"))
        return fill;
    // A fill of brightness 0.2 is brightened, one of exactly 0.3 darkened.
    const auto shade =
        ColorUtils::brightness(fill) < 0.3 ? ColorUtils::brightenColor : ColorUtils::darkenColor;
    return shade(fill, down ? 25 : 7);
}

void reportTruncation(Label& label, const Object* owner, std::function<void(bool)> report)
{
    // Waiting for completion leaves out changes while the label is still being built.
    label.addEventListener(Label::CREATION_COMPLETE, owner, [&label, owner, report] {
        const ListenerId listener = label.addEventListener(Label::IS_TRUNCATED_CHANGED, owner,
                                                           [&label, report] { report(label.isTruncated()); });
        label.addEventListener(Label::REMOVED_FROM_STAGE, owner,
                               [&label, listener] { label.removeEventListener(listener); });
    });
}

} // namespace sarvint
