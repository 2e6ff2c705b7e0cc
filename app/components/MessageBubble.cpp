/*
 * Shows a message's title and read state on a rounded body with a triangular pointer below it.
 * setMessage moves the listener from the old message to the new one, and each property change then
 * leads through showReadState to setRead. measure and updateDisplayList split the height by the
 * same fraction, so the pointer gets its room on top of what the body asks for.
 */
#include "app/components/MessageBubble.h"

#include "app/ResourceAccess.h"

#include <cmath>

namespace orvane {

MessageBubble::MessageBubble()
{
    addChild(make<XHGroup>(into(_body), with::paddingDP(5), with::verticalAlign(VerticalAlign::Middle))
                 .holding({
                     make<XHGroup>(with::fillHeight, with::paddingDP(9),
                                   with::verticalAlign(VerticalAlign::Middle))
                         .holding({
                             make<XImage>(into(_stateIcon), with::heightDP(28), with::visible(false)),
                         }),
                     make<XLabel>(into(_textLabel), with::fill, with::maxDisplayedLines(2),
                                  with::paddingRightDP(7), with::style("color", OrvaneColorTheme::WHITE),
                                  with::style("verticalAlign", VerticalAlign::Middle)),
                 }));
    _stateIcon->setSmooth(true);
    _stateIcon->setAutoWidth(true);
}

void MessageBubble::setMessage(std::shared_ptr<TextMessage> message)
{
    // Without this a replaced message could still call showReadState, which dereferences _message
    // and would fail once that is null.
    if (_message)
        _message->removeEventListeners(this);
    _message = std::move(message);
    _stateIcon->setVisible(bool(_message));
    _textLabel->setText(_message ? _message->title().value_or("") : "");
    if (_message) {
        // A change of any property ends up here, but only the read state is refreshed; the title
        // is taken once, above.
        _message->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &MessageBubble::showReadState);
        // The listener hears later changes only, so the first state has to be set by hand.
        showReadState();
    }
}

void MessageBubble::setRead(bool read)
{
    _stateIcon->setSource(read ? ResourceAccess::IMAGE_MESSAGE_READ : ResourceAccess::IMAGE_MESSAGE_UNREAD);
    _textLabel->setStyle("fontWeight", read ? FontWeight::Normal : FontWeight::Bold);
}

QSizeF MessageBubble::measure()
{
    const QSizeF body = _body->preferredSize();
    // The body gets what the pointer leaves over: a body of 80 with a fraction of 0.2 needs 80 /
    // 0.8 = 100. The fraction has to stay below 1.
    return {body.width(), std::ceil(body.height() / (1 - _triangleHeightPercent))};
}

void MessageBubble::updateDisplayList(QSizeF size)
{
    const double bottom = std::round(labelHeight());
    // At a width of 400 the defaults put the pointer's base from 60 to 80 and its tip at 70.
    const double left = _triangleStartPercent * size.width();
    const double span = _triangleWidthPercent * size.width();
    // A shorter side of 100 and a divisor of 10 give a radius of 5. The lower limit of 1 prevents
    // a division by zero.
    const double radius = std::min(size.width(), size.height()) / std::max(_percentRound, 1) / 2;
    _body->setActualSize({size.width(), bottom});

    // The two meet on a whole pixel, so no seam shows between them.
    const QColor fill = toColor(_bgrColor, _bgrAlpha);
    graphics().clear();
    graphics().fill(rectPath({0, 0, size.width(), bottom}, CornerRadii::all(radius)), fill);
    graphics().fill(polygonPath({{left, bottom}, {left + span, bottom}, {left + span / 2, size.height()}}),
                    fill);
}

} // namespace orvane
