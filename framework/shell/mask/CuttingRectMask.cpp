#include "framework/shell/mask/CuttingRectMask.h"

#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/time/Frames.h"
#include "platform/ui/containers/Scroller.h"

namespace sarvint {

void CuttingRectMask::setCuttingRectGroup(XGroup& group)
{
    deinit();
    _cuttingRectGroup = &group;
    _hideCuttingRect = !group.visible();
    _scroller = group.ancestor<Scroller>();
    if (_scroller)
        _scroller->addEventListener(RESIZE, this, &CuttingRectMask::redraw);
    group.addEventListener(RESIZE, this, &CuttingRectMask::redraw);
    group.addEventListener(SHOW, this, [this] { setCuttingRectHidden(false); });
    group.addEventListener(HIDE, this, [this] { setCuttingRectHidden(true); });
    // Nothing announces that an ancestor has moved. At the end of the frame the hole is never a step behind.
    Frames::instance().addEventListener(Frames::EXIT_FRAME, this, &CuttingRectMask::followGroup);
    redraw();
}

void CuttingRectMask::deinit()
{
    Frames::instance().removeEventListeners(this);
    if (_cuttingRectGroup)
        _cuttingRectGroup->removeEventListeners(this);
    if (_scroller)
        _scroller->removeEventListeners(this);
}

void CuttingRectMask::setCuttingRectHidden(bool hidden)
{
    _hideCuttingRect = hidden;
    redraw();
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
