/*
 * Builds a scrolling panel of entries over a shadowed rectangle, and trims the panel to the room
 * inside the menu's paddings after each layout.
 */
#include "framework/components/xtension/XAppMenu.h"

#include "framework/components/xtension/filter/XFilters.h"

namespace sarvint {

XAppMenu::XAppMenu()
{
    setPaddingDP(8);
    // Goes through the setter so that the default rectangle gets its shadow too.
    setBgrRect(make<XSimpleRect>());
    _genericContent =
        make<XScrollerEx>(with::minWidthDP(220))
            .holding({
                make<XVGroup>(into(_viewContentGroup), with::horizontalAlign(HorizontalAlign::Justify)),
            });
    _genericContent->setHorizontalScrollPolicy(ScrollPolicy::Off);
}

void XAppMenu::setBgrRect(std::shared_ptr<XSimpleRect> rect)
{
    const double blur = toPX(7);
    // Comes first, since the filters have to land on the new rectangle. If 7 DP are 14 pixels, the
    // shadow has a blur of 14 and a distance of about 4.7.
    replacePart(_bgrRect, rect);
    _bgrRect->setFilters({std::make_shared<XDropShadowFilter>(DropShadow{.distance = blur / 3,
                                                                         .angle = 90,
                                                                         .alpha = 0.4,
                                                                         .blurX = blur,
                                                                         .blurY = blur,
                                                                         .quality = QUALITY_HIGH})});
}

void XAppMenu::setContent(Elements content)
{
    if (!assemble({_genericContent}, content))
        return;
    // Index 0 puts the rectangle behind the entries.
    _genericContent->addElementAt(_bgrRect, 0);
    _viewContentGroup->setContent(std::move(content));
}

void XAppMenu::updateDisplayList(QSizeF size)
{
    XVGroup::updateDisplayList(size);
    // A column lets what is too large stick out.
    const QSizeF room = size.shrunkBy({paddingLeft(), paddingTop(), paddingRight(), paddingBottom()});
    // A panel of 220 x 900 in a room of 280 x 780 becomes 220 x 780 and scrolls. The lower bound
    // of 0 matters when the paddings exceed the menu's size and the room turns negative.
    _genericContent->setActualSize(_genericContent->size().boundedTo(room).expandedTo({0, 0}));
}

} // namespace sarvint
