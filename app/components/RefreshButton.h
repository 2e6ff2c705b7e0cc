#pragma once

#include "app/Namespace.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XImage.h"
#include "framework/components/xtension/XSimpleRect.h"
#include "platform/ui/controls/PressTracker.h"

namespace orvane {

/// An icon and a text on a rounded plate. Its user listens for the click.
class RefreshButton : public XGroup {
    REFLECT(RefreshButton, "de.tessiform.orvane.components", XGroup)
public:
    RefreshButton();

    static int BORDER_RADIUS() { return toPX(BORDER_RADIUS_DP); }

private:
    static constexpr int BORDER_RADIUS_DP = 5;

    void showInteraction();

    std::shared_ptr<XSimpleRect> _plate;
    std::shared_ptr<XImage> _refreshButton;
    PressTracker _press{*this, [this] { showInteraction(); }};
};

} // namespace orvane
