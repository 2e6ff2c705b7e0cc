#include "platform/ui/display/FocusManager.h"

#include "platform/ui/display/Stage.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QInputMethod>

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

} // namespace

void drawFocusMark(Graphics& graphics, const QRectF& box, Rgb color)
{
    const double weight = std::round(densityPixels(2));
    const auto ring = [&](double inset, Rgb ringColor) {
        graphics.stroke(
            rectPath(box.adjusted(inset, inset, -inset, -inset), CornerRadii::all(2.5 * weight - inset)),
            QPen(toColor(ringColor), weight));
    };
    graphics.clear();
    ring(weight * 1.25, 0xFFFFFF);
    ring(weight / 2, color);
}

FocusManager::FocusManager(Stage& stage) : _stage(stage)
{
    _mark.sceneItem().setZValue(std::numeric_limits<double>::max());
}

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
    DisplayObject* former = focus();
    if (object == former)
        return;
    _focus = object;
    _mark.graphics().clear();
    _mark.sceneItem().setParentItem(&_stage.sceneItem());
    if (former) {
        former->removeEventListeners(this);
        former->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT, byKeyboard));
    }
    if (!object || object != focus())
        return;
    if (byKeyboard && !object->embedsEditor()) {
        _mark.sceneItem().setParentItem(&object->sceneItem());
        object->addEventListener(DisplayObject::RESIZE, this, &FocusManager::drawMark);
        drawMark();
    }
    object->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN, byKeyboard));
}

void FocusManager::moveFocus(bool forward)
{
    std::vector<DisplayObject*> stops;
    collectTabStops(_stage, stops);
    if (stops.empty())
        return;
    if (!forward)
        std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, focus());
    setFocus(stops.end() - current > 1 ? current[1] : stops.front(), true);
}

void FocusManager::drawMark()
{
    const auto* component = _focus->asComponent();
    drawFocusMark(_mark.graphics(), _focus->bounds(),
                  (component ? *component : _stage).style<Rgb>("focusColor"));
}

} // namespace platform
