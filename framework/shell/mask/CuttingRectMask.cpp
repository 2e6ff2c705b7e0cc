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
    // The group hears nothing when a sibling or an ancestor moves it, so the hole is checked after each
    // frame, in which layouts, animations and resizes happen. Scrolls and visibility may change between.
    Frames::instance().addEventListener(Frames::FRAME_ENDED, this, &CuttingRectMask::redraw);
    if (_scroller && _scroller->viewport())
        _scroller->viewport()->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this,
                                                &CuttingRectMask::redraw);
    group.addEventListener(SHOW, this, [this] { setCuttingRectHidden(false); });
    group.addEventListener(HIDE, this, [this] { setCuttingRectHidden(true); });
    redraw();
}

void CuttingRectMask::deinit()
{
    Frames::instance().removeEventListeners(this);
    if (_cuttingRectGroup)
        _cuttingRectGroup->removeEventListeners(this);
    if (_scroller && _scroller->viewport())
        _scroller->viewport()->removeEventListeners(this);
}

void CuttingRectMask::setCuttingRectHidden(bool hidden)
{
    _hideCuttingRect = hidden;
    redraw();
}

QRectF CuttingRectMask::areaOf(const DisplayObject& object) const
{
    const QRectF area = object.stageBounds();
    return {parent()->globalToLocal(area.topLeft()), parent()->globalToLocal(area.bottomRight())};
}

CuttingRectMask::Cut CuttingRectMask::cut() const
{
    if (size().isEmpty() || !parent() || !_cuttingRectGroup)
        return {};
    if (_hideCuttingRect)
        return {bounds(), {}};
    if (_cuttingRectGroup->size().isEmpty())
        return {};
    QRectF hole = areaOf(*_cuttingRectGroup.get());
    if (_scroller)
        hole &= areaOf(*_scroller.get());
    return {bounds(), hole};
}

void CuttingRectMask::redraw()
{
    // This runs after every frame, and most find the hole where it was: drawing it again would repaint all
    // that the mask covers.
    const Cut cut = this->cut();
    if (cut == _drawn)
        return;
    _drawn = cut;
    graphics().clear();
    if (cut.box.isEmpty())
        return;
    graphics().fill(cut.hole.isEmpty() ? rectPath(cut.box) : rectPath(cut.box) - rectPath(cut.hole),
                    Qt::black);
    logger().debug("cutting rect drawn from {0}:{1} to {2}:{3}", cut.hole.left(), cut.hole.top(),
                   cut.hole.right(), cut.hole.bottom());
}

} // namespace sarvint
