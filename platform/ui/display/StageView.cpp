#include "platform/ui/display/StageView.h"

#include "platform/ui/display/Stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace platform {
namespace {

bool isEditor(const DisplayObject* object)
{
    return object && object->embedsEditor();
}

} // namespace

StageView::StageView(std::shared_ptr<Stage> stage) : QGraphicsView(&stage->scene()), _stage(std::move(stage))
{
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

StageView::~StageView()
{
    setScene(nullptr);
}

void StageView::setZoom(double zoom)
{
    _zoom = zoom;
    setTransform(QTransform::fromScale(zoom, zoom));
    fitStage();
}

void StageView::fitStage()
{
    guarded([this] {
        _stage->setActualSize(QSizeF(std::ceil(width() / _zoom - 1e-6), std::ceil(height() / _zoom - 1e-6)));
    });
}

QPointF StageView::stagePosition(const QSinglePointEvent& event) const
{
    return event.position() / _zoom;
}

bool StageView::event(QEvent* event)
{
    // The base would offer Tab to the scene's embedded widgets first.
    if (event->type() != QEvent::KeyPress)
        return QGraphicsView::event(event);
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

bool StageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        guarded([this] { _stage->pointer().leave(); });
    return QGraphicsView::viewportEvent(event);
}

void StageView::resizeEvent(QResizeEvent* event)
{
    fitStage();
    QGraphicsView::resizeEvent(event);
}

bool StageView::pressReachesEditor(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    auto& pointer = _stage->pointer();
    _editorPressed = false;
    guarded(
        [&] { _editorPressed = pointer.press(stagePosition(event)) && isEditor(pointer.pressedObject()); });
    return _editorPressed;
}

void StageView::mousePressEvent(QMouseEvent* event)
{
    if (pressReachesEditor(*event))
        QGraphicsView::mousePressEvent(event);
}

void StageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (pressReachesEditor(*event))
        QGraphicsView::mouseDoubleClickEvent(event);
}

void StageView::mouseMoveEvent(QMouseEvent* event)
{
    auto& pointer = _stage->pointer();
    guarded([&] { pointer.move(stagePosition(*event)); });
    if (!pointer.isDown() || isEditor(pointer.pressedObject()))
        QGraphicsView::mouseMoveEvent(event);
}

void StageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(_editorPressed, false))
        QGraphicsView::mouseReleaseEvent(event);
    guarded([&] { _stage->pointer().release(stagePosition(*event)); });
}

void StageView::wheelEvent(QWheelEvent* event)
{
    const QPointF steps = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    guarded([&] { _stage->pointer().wheel(stagePosition(*event), steps); });
}

bool StageView::keyReachesEditor(const QKeyEvent& event)
{
    const auto type = event.type() == QEvent::KeyPress ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
    const int key = deviceKey(event.key());
    const bool isDeviceKey = key == Qt::Key_Back || key == Qt::Key_Menu;
    if (isDeviceKey && event.isAutoRepeat()) // holding one must not walk back through every screen
        return false;
    bool unused = false;
    guarded([&] {
        unused = _stage->sendKey({type, key, event.modifiers(), event.text(), event.isAutoRepeat()});
    });
    return unused && !isDeviceKey && isEditor(_stage->focusManager().focus());
}

// Straight to the scene: the base would scroll the view with an arrow key that the editor leaves over.
void StageView::keyPressEvent(QKeyEvent* event)
{
    if (keyReachesEditor(*event))
        QCoreApplication::sendEvent(scene(), event);
}

void StageView::keyReleaseEvent(QKeyEvent* event)
{
    if (keyReachesEditor(*event))
        QCoreApplication::sendEvent(scene(), event);
}

} // namespace platform
