/*
 * Draws a sliding switch and turns taps and drags into a selected value. The control owns one
 * number, the thumb position from 0 to 1, and the skin is bound to it, so each change lays out
 * thumb, labels and accent again. A tap or the end of a drag goes through slideTo(), which settles
 * the value first and then animates the thumb to wherever the value ended up. Setting the value
 * from code stops the animation and jumps.
 */
#include "platform/ui/controls/ToggleSwitch.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"

#include <cmath>

namespace platform {

ToggleSwitchSkin::ToggleSwitchSkin()
{
    setContent({
        make<Group>(into(_track), asPart(this, "track"))
            .holding({
                make<Label>(into(_selectedLabel), with::text("ON"), with::style("color", 0xFFFFFF)),
                make<Label>(into(_unselectedLabel), with::text("OFF")),
            }),
        make<UIComponent>(into(_thumb), asPart(this, "thumb")),
    });
    // Each label moves with the thumb and lies partly or wholly outside the track in the other
    // state; clipping hides that part.
    _track->setClipAndEnableScrolling(true);
}

void ToggleSwitchSkin::setMetrics(const Metrics& metrics)
{
    _metrics = metrics;
    _thumb->setWidth(std::round(metrics.thumbWidth));
    _thumb->setHeight(std::round(metrics.thumbHeight));
    invalidateSize();
    invalidateDisplayList();
}

void ToggleSwitchSkin::hostAttached()
{
    // Gives the thumb its size even if nobody has called setMetrics() before.
    setMetrics(_metrics);
    hostComponent()->bindProperty("thumbPosition", this, [this] { invalidateDisplayList(); });
}

void ToggleSwitchSkin::styleChanged(StyleName name)
{
    ToggleButtonSkin::styleChanged(name);
    // The empty name stands for all styles, so it must pass this test too.
    if (!name.empty() && !name.starts_with("textShadow"))
        return;
    // Stays empty at an alpha of 0, which takes a former shadow off both labels.
    Filters shadow;
    if (const auto alpha = style<double>("textShadowAlpha"); alpha > 0) {
        shadow.push_back(std::make_shared<DropShadowFilter>(DropShadow{.distance = 1,
                                                                       .angle = 90,
                                                                       .color = style<Rgb>("textShadowColor"),
                                                                       .alpha = alpha,
                                                                       .blurX = 0,
                                                                       .blurY = 0}));
    }
    _selectedLabel->setFilters(shadow);
    _unselectedLabel->setFilters(shadow);
}

QSizeF ToggleSwitchSkin::labelSize() const
{
    // The larger of both texts in each direction, so the switch measures the same whether on or
    // off.
    return _selectedLabel->preferredSize().expandedTo(_unselectedLabel->preferredSize());
}

QSizeF ToggleSwitchSkin::measure()
{
    const double borders = 2 * _metrics.borderSize;
    return {std::ceil(_metrics.thumbWidth + borders + labelSize().width() + _metrics.innerPadding
                      + _metrics.outerPadding),
            std::ceil(_metrics.thumbHeight + borders)};
}

void ToggleSwitchSkin::updateDisplayList(QSizeF size)
{
    const auto* toggle = host<ToggleSwitch>();
    const double border = _metrics.borderSize;
    // With the default metrics at 160 dpi and a width of 74, travel is 74 - 2 - 28 = 44, so the
    // thumb's left edge runs from 1 to 45.
    const double travel = size.width() - 2 * border - _thumb->width();
    const double position = toggle ? toggle->thumbPosition() : 0;

    _track->setActualSize({size.width(), _thumb->height() + 2 * border});
    _track->moveTo({0, std::round((size.height() - _track->height()) / 2)});
    _thumb->moveTo({border + std::round(travel * position), _track->y() + border});

    // What the paddings leave for a text: 44 - 6 - 8 = 30 in the same example. When on, the
    // selected label starts at 45 - 6 - 30 = 9, which is the border plus the outer padding; when
    // off, it starts at -35 and is clipped away.
    const double room = travel - _metrics.innerPadding - _metrics.outerPadding;
    placeLabel(*_selectedLabel, _thumb->x() - _metrics.innerPadding - room, room);
    placeLabel(*_unselectedLabel, _thumb->x() + _thumb->width() + _metrics.innerPadding, room);

    const auto chrome = style<Rgb>("chromeColor", 0xFFFFFF);
    // The accent reaches one corner radius under the thumb, so that the plain track does not show
    // through at the thumb's rounded left corners.
    drawPlate(*_track, toColor(chrome).darker(112),
              position > 0 ? _thumb->x() + _metrics.cornerEllipseSize / 2 : 0);
    drawPlate(*_thumb, shaded(chrome), 0);
    setAlpha(isInState("disabledStates") ? 0.5 : 1);
}

void ToggleSwitchSkin::placeLabel(Label& label, double left, double room) const
{
    const QSizeF size = label.preferredSize();
    label.moveTo(
        {std::round(left + (room - size.width()) / 2), std::round((_track->height() - size.height()) / 2)});
}

void ToggleSwitchSkin::drawPlate(UIComponent& part, const QColor& fill, double accentWidth) const
{
    // A stroke is centred on its path; moving the path in by half the weight keeps the whole
    // stroke within the part.
    const double inset = _metrics.strokeWeight / 2;
    const QPainterPath outline = rectPath(part.bounds().adjusted(inset, inset, -inset, -inset),
                                          CornerRadii::all(_metrics.cornerEllipseSize / 2));
    Graphics& graphics = part.graphics();
    graphics.clear();
    graphics.fill(outline, fill);
    // Intersecting with the outline keeps the accent inside the track's rounded corners.
    if (accentWidth > 0)
        graphics.fill(outline & rectPath({0, 0, accentWidth, part.height()}),
                      toColor(style<Rgb>("accentColor", 0x1A73E8)));
    if (inset > 0)
        graphics.stroke(outline, QPen(fill.darker(160), _metrics.strokeWeight));
}

ToggleSwitch::ToggleSwitch()
{
    addEventListener(MouseEvent::MOUSE_DOWN, this,
                     [this](MouseEvent& event) { _pressedAt = event.stagePosition(); });
    addEventListener(MouseEvent::MOUSE_MOVE, this, &ToggleSwitch::onMove);
    // Does nothing unless a drag is under way. A thumb left at exactly 0.5 goes to off.
    addEventListener(MouseEvent::MOUSE_UP, this, [this] { endDrag(_thumbPosition > 0.5); });
    // While it holds the pointer, this means that the pointer was taken from it.
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { endDrag(selected()); });
}

void ToggleSwitch::setSelected(bool selected)
{
    const auto guard = keepAlive();
    // A slide still running would overwrite the jump with its next step.
    _slide.stop();
    setThumbPosition(selected ? 1 : 0);
    ToggleButtonBase::setSelected(selected);
}

void ToggleSwitch::slideTo(bool selected)
{
    // Read before choose(), since a change of value makes setSelected() jump the thumb to its end.
    const double from = _thumbPosition;
    choose(selected);
    // Asked anew, because a subclass may have declined the change; the thumb then slides back. The
    // duration shrinks with the distance: from 0.3 to 0 it takes 45 of the default 150 ms.
    const double to = this->selected() ? 1 : 0;
    const Milliseconds duration(std::lround(style("slideDuration", 150.0) * std::abs(to - from)));
    _slide.start({from, to, duration}, [this](double position) { setThumbPosition(position); });
}

double ToggleSwitch::travel() const
{
    const auto* track = skinPart("track");
    const auto* thumb = skinPart("thumb");
    // At least 1, because onMove() divides by it. Without both parts the control's own width
    // serves.
    return std::max(track && thumb ? track->width() - thumb->width() : width(), 1.0);
}

void ToggleSwitch::onMove(MouseEvent& event)
{
    const QPointF moved = event.stagePosition() - _pressedAt;
    if (!_draggedFrom) {
        // At 160 dpi a move of (5, 3) starts a drag, while (5, 6) and (4, 0) do not.
        const bool sideways = std::abs(moved.x()) > std::max(densityPixels(4), std::abs(moved.y()));
        if (!sideways || !stage() || stage()->pointer().pressedObject() != this)
            return;
        stage()->pointer().capture(this);
        _slide.stop();
        _draggedFrom = _thumbPosition;
    }
    // Reckoned from where the drag began, not from the last move, so overshooting an end adds up
    // no error.
    setThumbPosition(std::clamp(*_draggedFrom + moved.x() / travel(), 0.0, 1.0));
}

void ToggleSwitch::endDrag(bool selected)
{
    // Cleared before sliding, so a ROLL_OUT that follows the MOUSE_UP finds no drag to end.
    if (std::exchange(_draggedFrom, std::nullopt))
        slideTo(selected);
}

} // namespace platform
