/*
 * Shows a list row's message in a bubble that fills the row. A change of the row's data passes the
 * new message on, and the selected state overrides the bubble's look.
 */
#include "app/components/TextMessageItemRenderer.h"

#include "framework/components/xtension/filter/XFilters.h"

namespace orvane {

TextMessageItemRenderer::TextMessageItemRenderer()
{
    setAutoDrawBackground(false);
    setCacheAsBitmap(true);
    setContent({make<MessageBubble>(into(_messageBubble), with::fill)});
    // Rounder than the bubble's default of 10: a shorter side of 100 now gives a radius of 12.5.
    _messageBubble->setPercentRound(4);
    _messageBubble->setTriangleHeightPercent(0.12);
    addEventListener(DATA_CHANGE, this, [this] { _messageBubble->setMessage(data().object<TextMessage>()); });

    const double outline = toPX(6);
    const Filters selected{std::make_shared<XGlowFilter>(
        Glow{.color = OrvaneColorTheme::ORANGE, .blurX = outline, .blurY = outline, .strength = 8})};
    // The bubble has to exist by now, because the override keeps its raw pointer.
    setStates({
        {"normal"},
        {"selected",
         {},
         {
             overriding(this, &DisplayObject::filters, &DisplayObject::setFilters, selected),
             overriding(_messageBubble.get(), &MessageBubble::bgrAlpha, &MessageBubble::setBgrAlpha, 1.0),
         }},
    });
}

} // namespace orvane
