/*
 * Builds a header from three groups in a row, of which only the middle one fills the spare width,
 * and keeps the measured height from falling below 48 density pixels, rounded.
 */
#include "platform/ui/navigation/ActionBar.h"

#include "platform/ui/core/Build.h"

namespace platform {

ActionBar::ActionBar()
{
    const auto middle = with::verticalAlign(VerticalAlign::Middle);
    setContent({
        make<HGroup>(into(_navigationArea), with::fillHeight, middle),
        make<HGroup>(into(_titleArea), with::fill, middle, with::horizontalAlign(HorizontalAlign::Center)),
        make<HGroup>(into(_actionArea), with::fillHeight, middle),
    });
}

QColor ActionBar::backgroundFill() const
{
    return toColor(style<Rgb>("chromeColor", 0xE0E0E0));
}

QSizeF ActionBar::measure()
{
    return HGroup::measure().expandedTo({0, std::round(densityPixels(48))});
}

} // namespace platform
