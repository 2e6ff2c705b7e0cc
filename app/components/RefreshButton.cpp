/*
 * Lays an icon and a text over a rounded plate and changes the plate's colour and the icon's
 * shadow while it is pressed. The press tracker declared in the header calls showInteraction,
 * which reads the state back from the tracker.
 */
#include "app/components/RefreshButton.h"

#include "app/OrvaneColorTheme.h"
#include "app/ResourceAccess.h"
#include "app/Texts.h"
#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/XImageButton.h"
#include "framework/components/xtension/XLabel.h"

namespace orvane {

RefreshButton::RefreshButton()
{
    setMinHeightDP(TOUCH_SIZE_DP);
    // The plate comes first, so that the icon and the text lie over it.
    setContent({
        make<XSimpleRect>(into(_plate), with::fill, with::radiusDP(BORDER_RADIUS_DP)),
        make<XHGroup>(with::centered, with::gapDP(12), with::paddingLeftDP(16), with::paddingRightDP(16),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<XImage>(into(_refreshButton), with::widthDP(24), with::heightDP(24),
                             with::source(ResourceAccess::IMAGE_REFRESH_BUTTON)),
                make<XLabel>(with::text(localized(Keys::LOC_REFRESH_BUTTON_UPDATE)),
                             with::style("color", OrvaneColorTheme::WHITE)),
            }),
    });
    // Gives the plate its resting colour before any press. It has to follow setContent, which
    // fills the two pointers used there.
    showInteraction();
}

void RefreshButton::showInteraction()
{
    const bool pressed = _press.interaction() == PressTracker::Interaction::Down;
    _plate->setBgrColor(pressed ? OrvaneColorTheme::LIGHT_BLUE : OrvaneColorTheme::BLUE);
    // The empty filters take the shadow away again on release.
    _refreshButton->setFilters(pressed ? XImageButton::dropShadows() : Filters());
}

} // namespace orvane
