#pragma once

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

/// The two theme colours that a drawn shape starts with.
struct ComponentColors {
    Rgb border = ColorProvider::getColor(BasicsColorTheme::COMPONENT_BORDER_COLOR);
    Rgb background = ColorProvider::getColor(BasicsColorTheme::COMPONENT_BACKGROUND_COLOR);

    /// As the theme had them when the class was first used; a later theme does not reach that class.
    template<class Shape>
    static const ComponentColors& atFirstUseOf()
    {
        static const ComponentColors colors;
        return colors;
    }
};

} // namespace sarvint
