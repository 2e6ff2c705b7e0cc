/*
 * Lets a configuration set the two image sources and the two parts of a tile button. The sources
 * also have routed setters; the parts have keys but no setter in this class.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XTileButton.h"

namespace sarvint {

class LnFXTileButton : public Configurable<XTileButton> {
    REFLECT(LnFXTileButton, "de.sarvint.components.lnf", XTileButton, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BACKGROUND_RECT = "BACKGROUND_RECT";
    static constexpr auto CFG_KEY_HEADER_ICON_SOURCE = "HEADER_ICON_SOURCE";
    static constexpr auto CFG_KEY_IMAGE_BORDER = "IMAGE_BORDER";
    static constexpr auto CFG_KEY_IMAGE_SOURCE = "IMAGE_SOURCE";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXTileButton();

    // An empty optional is routed like any other value.
    void setHeaderIconSource(const std::optional<QString>& source) override
    {
        route(CFG_KEY_HEADER_ICON_SOURCE, source);
    }
    void setImageSource(const std::optional<QString>& source) override
    {
        route(CFG_KEY_IMAGE_SOURCE, source);
    }
};

} // namespace sarvint
