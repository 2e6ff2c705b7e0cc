/*
 * Lays four zigzag bands round a scroller and shows a band where content lies beyond its edge.
 * Content goes through setContent to adoptViewport, which listens to the viewport's property
 * changes. Those changes and resizes of the scroller schedule updateIndications, which compares
 * the scroll positions with the hidden size.
 */
#include "framework/components/xtension/XScrollerEx.h"

#include "framework/components/xtension/ComponentColors.h"
#include "platform/runtime/core/Error.h"

namespace sarvint {
namespace {

constexpr int INDICATION_DEPTH_DP = 8;

/// A band lies along the top or the left edge, so those for the far edges are turned round.
auto tornEdge(Qt::Edge edge)
{
    return [edge](XZigZagLine& line) {
        line.setDrawHorizontal(edge == Qt::TopEdge || edge == Qt::BottomEdge);
        line.setRotation(edge == Qt::BottomEdge || edge == Qt::RightEdge ? 180 : 0);
        line.setBgrColor(ColorProvider::getColor(BasicsColorTheme::SCROLLER_INDICATION_BACKGROUND_COLOR));
        line.setLineColor(ColorProvider::getColor(BasicsColorTheme::SCROLLER_INDICATION_BORDER_COLOR));
        // The bands stay out of the layout because onScrollerResize sizes and places them by hand.
        line.setIncludeInLayout(false);
        line.setMouseEnabled(false);
    };
}

} // namespace

XScrollerEx::XScrollerEx()
{
    // The group is only built here; setContent passes it to assemble.
    _mainGroup = make<XGroup>(with::fill)
                     .holding({
                         make<XScroller>(into(_scroller), with::fill,
                                         on(RESIZE, this, &XScrollerEx::onScrollerResize)),
                         make<XZigZagLine>(into(_topScrollIndication), tornEdge(Qt::TopEdge)),
                         make<XZigZagLine>(into(_bottomScrollIndication), tornEdge(Qt::BottomEdge)),
                         make<XZigZagLine>(into(_leftScrollIndication), tornEdge(Qt::LeftEdge)),
                         make<XZigZagLine>(into(_rightScrollIndication), tornEdge(Qt::RightEdge)),
                     });
}

void XScrollerEx::setContent(Elements content)
{
    if (!assemble({_mainGroup}, content) || content.size() != 1)
        return;
    // If the one element is no group, the cast gives null and the former viewport stays.
    if (const auto viewport = std::dynamic_pointer_cast<Group>(content.front()))
        adoptViewport(viewport);
}

void XScrollerEx::setStyle(StyleName, Value)
{
    throw Error("style properties of scroller are wrapped! Please use wrapper function!");
}

void XScrollerEx::adoptViewport(const std::shared_ptr<Group>& viewport)
{
    // The reference points into the scroller, so the old viewport must lose its listener before
    // setViewport replaces it. A viewport that is given twice thus ends up with one listener.
    if (const auto& former = _scroller->viewport())
        former->removeEventListeners(this);
    _scroller->setViewport(viewport);
    viewport->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &XScrollerEx::onViewportChange);
    _vScrollPosition = _hScrollPosition = 0;
    updateIndications();
}

void XScrollerEx::onViewportChange(PropertyChangeEvent& event)
{
    // Notices from other sources must not overwrite the positions, but they still schedule an
    // update.
    if (event.source() == viewport().get()) {
        if (event.property() == "verticalScrollPosition")
            _vScrollPosition = event.newValue().as<double>();
        else if (event.property() == "horizontalScrollPosition")
            _hScrollPosition = event.newValue().as<double>();
    }
    _update.schedule();
}

void XScrollerEx::onScrollerResize()
{
    const QSizeF size = _scroller->size();
    for (const auto& line :
         {_topScrollIndication, _bottomScrollIndication, _leftScrollIndication, _rightScrollIndication}) {
        line->setWidth(line->drawHorizontal() ? size.width() : toPX(INDICATION_DEPTH_DP));
        line->setHeight(line->drawHorizontal() ? toPX(INDICATION_DEPTH_DP) : size.height());
        // A band turned by 180 degrees extends up and to the left of its origin. In a scroller of
        // 400 by 300 the bottom band has its origin at (400, 300) and so covers the full width
        // just above the lower edge.
        if (line->rotation() != 0)
            line->moveTo({size.width(), size.height()});
    }
    _update.schedule();
}

void XScrollerEx::updateIndications()
{
    _topScrollIndication->setVisible(_vScrollPosition > 0);
    if (!viewport())
        return;
    // Content 1000 high in a scroller 400 high hides 600: at position 0 the bottom band shows, at
    // 600 it no longer does.
    const QSizeF hidden = viewport()->contentSize() - _scroller->size();
    // A position below 0 counts as 0. Otherwise content that just fits would show the band at
    // position -20, as its hidden height of 0 is more than -20.
    _bottomScrollIndication->setVisible(hidden.height() > std::max(_vScrollPosition, 0.0));
    _leftScrollIndication->setVisible(_hScrollPosition > 0);
    _rightScrollIndication->setVisible(hidden.width() > std::max(_hScrollPosition, 0.0));
}

} // namespace sarvint
