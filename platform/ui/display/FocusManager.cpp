#include "platform/ui/display/FocusManager.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/display/Stage.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QInputMethod>
#include <QRegion>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

void collectTabStops(DisplayObject& object, std::vector<DisplayObject*>& stops)
{
    if (!object.isShowing() || !object.enabled())
        return;
    if (object.tabEnabled())
        stops.push_back(&object);
    if (object.tabChildren()) {
        for (const auto& child : object.children())
            collectTabStops(*child, stops);
    }
}

double ringWeight()
{
    return std::max(1.0, std::round(densityPixels(2)));
}

} // namespace

FocusMark::FocusMark()
{
    sceneItem().setZValue(std::numeric_limits<double>::max());
}

FocusMark::~FocusMark()
{
    // Through the repaint, so that the pictures that effects keep of the object lose the ring too.
    mark(nullptr, 0);
}

double FocusMark::reach()
{
    return 2 * ringWeight(); // the gap and the ring
}

void FocusMark::mark(DisplayObject* object, Rgb color)
{
    if (object == _object && color == _color)
        return;
    if (_object)
        _object->removeEventListeners(this);
    _object = object;
    _color = color;
    _ring = {};
    _placed = {};
    graphics().clear();
    if (!object) {
        Frames::instance().removeEventListeners(this);
        return;
    }
    sceneItem().setParentItem(&object->sceneItem());
    object->addEventListener(RESIZE, this, &FocusMark::update);
    // The object and its clips may move at any time, as a scroller moves them, and a ring kept inside it
    // would then stand where its own drawing is.
    Frames::instance().addEventListener(Frames::FRAME_ENDED, this, &FocusMark::update);
    update();
}

void FocusMark::update()
{
    const DisplayObject* object = _object.get();
    if (!object || !object->stage())
        return;
    const Stage& stage = *object->stage();
    const QRectF window = stage.windowOf(*object);
    // Only when something has moved: what stands around the object is sought through much of the display
    // list.
    if (std::pair(object->stageBounds(), window) == std::pair(_placed, _window))
        return;
    _placed = object->stageBounds();
    _window = window;

    const double weight = ringWeight();
    const double out = reach();
    const double gap = out - weight;
    const QRectF box = object->bounds();
    const QPointF toStage = _placed.topLeft() - box.topLeft();
    const QRegion covered = stage.coveredInFront(*object);
    const QRegion beside = stage.drawnBeside(*object, out);
    const auto seen = [&](const QRectF& local) {
        const QRectF area = local.translated(toStage);
        return window.contains(area) && !covered.intersects(area.toAlignedRect());
    };
    const auto free = [&](const QRectF& local) {
        return seen(local) && !beside.intersects(local.translated(toStage).toAlignedRect());
    };
    // How far the ring stands out on a side: all the way where there is room, else as far inside, unless the
    // object is cut there itself and the ring with it.
    const auto outward = [&](const QRectF& outside, const QRectF& edge) {
        return free(outside) || !seen(edge) ? out : -gap;
    };
    const double left = outward({box.left() - out, box.top(), out, box.height()},
                                {box.left(), box.top(), weight, box.height()});
    const double right = outward({box.right(), box.top(), out, box.height()},
                                 {box.right() - weight, box.top(), weight, box.height()});
    const double top = outward({box.left(), box.top() - out, box.width(), out},
                               {box.left(), box.top(), box.width(), weight});
    const double bottom = outward({box.left(), box.bottom(), box.width(), out},
                                  {box.left(), box.bottom() - weight, box.width(), weight});
    const QRectF grown = box.adjusted(-left, -top, right, bottom);
    const QRectF ring(QPointF(std::floor(grown.left()), std::floor(grown.top())),
                      QPointF(std::ceil(grown.right()), std::ceil(grown.bottom())));
    if (ring == _ring)
        return;
    _ring = ring;
    graphics().clear();
    if (ring.width() > 2 * weight && ring.height() > 2 * weight) {
        const double half = weight / 2;
        graphics().stroke(rectPath(ring.adjusted(half, half, -half, -half), CornerRadii::all(3 * weight)),
                          QPen(toColor(_color), weight));
    }
}

FocusManager::FocusManager(Stage& stage) : _stage(stage) {}

void FocusManager::setFocus(DisplayObject* object, bool byKeyboard)
{
    // A word that is still being composed belongs to the editor that it was begun in.
    if (const Weak<DisplayObject> next = object; _focus && _focus != object && _focus->embedsEditor()) {
        QGuiApplication::inputMethod()->commit();
        object = next.get();
    }
    // The mark would go with the object, and be freed with it.
    if (object && (object->stage() != &_stage || object->isLeavingStage()))
        return;
    if (const DisplayObject* within = scope(); object && within && !within->contains(object))
        return;
    DisplayObject* former = focus();
    if (object == former)
        return;
    _focus = object;
    _mark.mark(nullptr, 0);
    _mark.sceneItem().setParentItem(&_stage.sceneItem());
    if (former)
        former->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT, byKeyboard));
    if (!object || object != focus())
        return;
    if (byKeyboard) {
        const auto* component = object->asComponent();
        _mark.mark(object, (component ? *component : _stage).style<Rgb>("focusColor"));
    }
    object->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN, byKeyboard));
}

void FocusManager::moveFocus(bool forward)
{
    DisplayObject* within = scope();
    std::vector<DisplayObject*> stops = tabStops(within ? *within : _stage);
    if (stops.empty())
        return;
    if (!forward)
        std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, focus());
    setFocus(stops.end() - current > 1 ? current[1] : stops.front(), true);
}

DisplayObject* FocusManager::scope() const
{
    return _scope && _scope->stage() == &_stage ? _scope.get() : nullptr;
}

void FocusManager::setScope(DisplayObject* scope)
{
    _scope = scope;
    if (scope && !scope->contains(focus()))
        setFocus(nullptr);
}

std::vector<DisplayObject*> FocusManager::tabStops(DisplayObject& root)
{
    std::vector<DisplayObject*> stops;
    collectTabStops(root, stops);
    return stops;
}

} // namespace platform
