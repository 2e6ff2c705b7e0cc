/*
 * Holds the thumb drawing that the horizontal and the vertical scroll bar share.
 */
#include "framework/components/lnf/skins/LnFScrollBarSkins.h"

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

template<class Base>
void ThemedThumb<Base>::drawBackground(QSizeF size)
{
    const QColor fill = toColor(ColorProvider::getColor(BasicsColorTheme::SCROLLER_THUMB_BACKGROUND_COLOR));
    const QColor border = toColor(ColorProvider::getColor(BasicsColorTheme::SCROLLER_THUMB_BORDER_COLOR));
    // Half a pixel over, so that the outline covers whole pixels.
    this->graphics().draw(this->capsule(size).translated(0.5, 0.5), fill,
                          QPen(border, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

// These match the extern declarations in the header. As the body above is visible only here, a
// further base class needs its own instantiation in this file, or linking fails.
template class ThemedThumb<HScrollBarThumbSkin>;
template class ThemedThumb<VScrollBarThumbSkin>;

} // namespace sarvint
