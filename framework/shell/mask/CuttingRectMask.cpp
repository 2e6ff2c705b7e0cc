#include "framework/shell/mask/CuttingRectMask.h"

#include "platform/runtime/logging/Logger.h"
#include "platform/ui/containers/Scroller.h"

namespace sarvint {

void CuttingRectMask::setCuttingRectGroup(XGroup& group)
{
    deinit();
    _cuttingRectGroup = &group;
    _hideCuttingRect = !group.visible();
    _scroller = group.ancestor<Scroller>();
    if (_scroller) {
        _scroller->addEventListener(RESIZE, this, &CuttingRectMask::redrawAndFollow);
        // A scroll moves the group without a word to it.
        if (const auto& viewport = _scroller->viewport())
            viewport->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this,
                                       [this] { _followGroup.schedule(); });
    }
    group.addEventListener(RESIZE, this, &CuttingRectMask::redrawAndFollow);
    group.addEventListener(SHOW, this, [this] { setCuttingRectHidden(false); });
    group.addEventListener(HIDE, this, [this] { setCuttingRectHidden(true); });
    redrawAndFollow();
}

void CuttingRectMask::deinit()
{
    _followGroup.cancel();
    if (_cuttingRectGroup)
        _cuttingRectGroup->removeEventListeners(this);
    if (_scroller) {
        _scroller->removeEventListeners(this);
        if (const auto& viewport = _scroller->viewport())
            viewport->removeEventListeners(this);
    }
}

void CuttingRectMask::setCuttingRectHidden(bool hidden)
{
    _hideCuttingRect = hidden;
    redraw();
}

// What moves the group may not have happened yet, or may not be over: the hole is checked again at the end of
// the frame, so that it is never a step behind.
void CuttingRectMask::redrawAndFollow()
{
    redraw();
    _followGroup.schedule();
}

void CuttingRectMask::followGroup()
{
    if (_cuttingRectGroup && !_hideCuttingRect
        && _cuttingRectGroup->stageBounds().topLeft() != _lastCuttingRectGlobalTopLeft)
        redraw();
}

QRectF CuttingRectMask::areaOf(const DisplayObject& object) const
{
    const QRectF area = object.stageBounds();
    return {parent()->globalToLocal(area.topLeft()), parent()->globalToLocal(area.bottomRight())};
}

void CuttingRectMask::redraw()
{
    graphics().clear();
    if (size().isEmpty() || !parent())
        return;
    if (_hideCuttingRect)
        return graphics().fill(rectPath(bounds()), Qt::black);
    if (!_cuttingRectGroup || _cuttingRectGroup->size().isEmpty())
        return;

    _lastCuttingRectGlobalTopLeft = _cuttingRectGroup->stageBounds().topLeft();
    QRectF hole = areaOf(*_cuttingRectGroup.get());
    if (_scroller)
        hole &= areaOf(*_scroller.get());
    graphics().fill(rectPath(bounds()) - rectPath(hole), Qt::black);
    logger().debug("cutting rect drawn from {0}:{1} to {2}:{3}", hole.left(), hole.top(), hole.right(),
                   hole.bottom());
}

} // namespace sarvint
