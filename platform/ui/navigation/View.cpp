/*
 * Makes a screen fill its parent and takes its background colour and opacity from styles, opaque
 * white by default.
 */
#include "platform/ui/navigation/View.h"

#include "platform/ui/core/Build.h"

namespace platform {

View::View()
{
    with::fill(*this);
}

ViewNavigator* View::navigator() const
{
    return _navigator.get();
}

QColor View::backgroundFill() const
{
    return toColor(style<Rgb>("backgroundColor", 0xFFFFFF), style("backgroundAlpha", 1.0));
}

} // namespace platform
