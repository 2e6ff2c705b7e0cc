#include "platform/ui/display/Stage.h"

#include "platform/runtime/system/Device.h"
#include "platform/runtime/time/Frames.h"
#include "platform/ui/display/Compositor.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <QtMath>

#include <algorithm>

namespace platform {
namespace {

Stage* currentStage = nullptr;
bool paintingAfresh = false;

using Siblings = DisplayObject::Children::const_iterator;

/// For the object and each of its ancestors below the stage, from the object up: its parent, and where it
/// stands among the parent's children.
template<class Visit>
void eachLevel(const DisplayObject& object, const Visit& visit)
{
    for (const DisplayObject* level = &object; const DisplayObject* parent = level->parent();
         level = parent) {
        const auto& siblings = parent->children();
        const auto at = std::ranges::find(siblings, level, &std::shared_ptr<DisplayObject>::get);
        if (at != siblings.end())
            visit(*level, *parent, at);
    }
}

} // namespace

Stage::Stage()
    : _scene(std::make_unique<QGraphicsScene>()),
      _focusManager(std::make_unique<FocusManager>(*this)),
      _aspectRatio(Runtime::instance().descriptor().aspectRatio)
{
    currentStage = this;
    // Nearly everything moves at some time, and hit tests follow the tree: an index would only cost.
    _scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    _scene->setBackgroundBrush(Qt::black);
    _scene->setStickyFocus(true);
    _scene->addItem(&sceneItem());
    setActualSize(fullScreenSize());
    enterStage(this);
}

Stage::~Stage()
{
    // Quietly: the end of the stage is the end of the process, not something for the application to react to.
    leaveStage();
    _focusManager.reset();
    detachItem();
    if (currentStage == this)
        currentStage = nullptr;
}

Stage* Stage::current()
{
    return currentStage;
}

QSize Stage::fullScreenSize() const
{
    return Device::current().screenSize;
}

void Stage::setAspectRatio(AspectRatio ratio)
{
    if (std::exchange(_aspectRatio, ratio) != ratio)
        dispatchEvent(ASPECT_RATIO_CHANGE);
}

bool Stage::sendKey(KeyboardEvent event)
{
    DisplayObject* focus = _focusManager->focus();
    if (!(focus ? focus : this)->dispatchEvent(event))
        return false;
    if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab)
        return true;
    if (event.is(KeyboardEvent::KEY_DOWN))
        _focusManager->moveFocus(event.key() == Qt::Key_Tab
                                 && !event.modifiers().testFlag(Qt::ShiftModifier));
    return false;
}

void Stage::releaseInput(const DisplayObject& object)
{
    const auto guard = object.keepAlive();
    _pointer.forget(object);
    if (object.contains(_focusManager->focus()))
        _focusManager->setFocus(nullptr);
}

QImage Stage::snapshot()
{
    QImage image(size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    _scene->render(&painter, image.rect(), image.rect());
    return image;
}

// By a walk of its own, which leaves alone what Qt keeps of the scene for the window: the places it has
// worked out, and the pictures of effects.
QImage Stage::freshSnapshot()
{
    const QScopedValueRollback afresh(paintingAfresh, true);
    QImage image(size().toSize(), QImage::Format_RGB32);
    image.fill(_scene->backgroundBrush().color());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!_freshPictures)
        _freshPictures = std::make_unique<FreshPictures>();
    paintAfresh(painter, sceneItem(), *_freshPictures);
    _freshPictures->paintEnded();
    return image;
}

bool Stage::paintsAfresh()
{
    return paintingAfresh;
}

bool Stage::isCoveredAt(const QRectF& area) const
{
    QRegion covered;
    addOpaqueArea(covered, bounds());
    return (QRegion(area.toAlignedRect()) - covered).isEmpty();
}

QRectF Stage::windowOf(const DisplayObject& object) const
{
    QRectF window = bounds();
    for (const DisplayObject* level = object.parent(); level; level = level->parent()) {
        if (level->scrollOffset())
            window &= level->stageBounds();
    }
    return window;
}

QRegion Stage::coveredInFront(const DisplayObject& object) const
{
    QRegion covered;
    eachLevel(object, [&](const DisplayObject& level, const DisplayObject& parent, Siblings at) {
        const QRectF window = windowOf(level);
        for (auto sibling = at + 1; sibling != parent.children().end(); ++sibling)
            (*sibling)->addOpaqueArea(covered, window);
    });
    return covered;
}

QRegion Stage::drawnBeside(const DisplayObject& object, double reach) const
{
    const QRectF box = object.stageBounds();
    const QRectF near = box.adjusted(-reach, -reach, reach, reach);
    const auto paints = [](const DisplayObject& other) {
        return !other.graphics().bounds().isEmpty() || !other.paintedBounds().isEmpty();
    };
    const auto under = [&](const DisplayObject& other) {
        return paints(other) && other.stageBounds().contains(box.center());
    };
    QRegion drawn;
    // Once something lies under the object's middle, all behind it is hidden.
    bool backed = false;
    const auto add = [&](const auto& self, const DisplayObject& other) -> void {
        if (!other.sceneItem().isVisible() || other.sceneItem().opacity() <= 0)
            return;
        // Only what draws no children, such as a text: a group's fill is a background. By boxes, since a
        // glyph's allowance to lean out of its label is no drawing.
        if (other.children().empty() && paints(other)) {
            const QRectF own = other.size().isEmpty()
                                   ? other.sceneItem().mapRectToScene(other.graphics().bounds())
                                   : other.stageBounds();
            if (own.contains(box.center())) {
                backed = true;
            } else if (own.intersects(near)) {
                const QRectF part = own & near & windowOf(other);
                if (!part.isEmpty())
                    drawn += QRect(QPoint(qCeil(part.left()), qCeil(part.top())),
                                   QPoint(qFloor(part.right()) - 1, qFloor(part.bottom()) - 1));
            }
        }
        for (const auto& child : other.children())
            self(self, *child);
    };
    eachLevel(object, [&](const DisplayObject&, const DisplayObject& parent, Siblings at) {
        const auto& siblings = parent.children();
        for (auto front = at + 1; front != siblings.end(); ++front)
            add(add, **front);
        for (auto behind = at; behind != siblings.begin() && !backed;)
            add(add, **--behind);
        backed = backed || under(parent);
    });
    return drawn;
}

void Stage::sizeChanged(QSizeF former)
{
    _scene->setSceneRect(bounds());
    Group::sizeChanged(former);
}

void Stage::requestValidation()
{
    if (!std::exchange(_validationRequested, true))
        Frames::instance().addEventListener(Frames::VALIDATE, this, &Stage::validateFrame);
}

void Stage::validateFrame()
{
    validateNow();
    // Only now, so that after an exception the rest is validated in the next frame.
    _validationRequested = false;
    Frames::instance().removeEventListener(Frames::VALIDATE, this, &Stage::validateFrame);
}

} // namespace platform
