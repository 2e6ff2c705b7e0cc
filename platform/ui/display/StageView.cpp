#include "platform/ui/display/StageView.h"

#include "platform/ui/display/Stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace platform {

StageView::StageView(std::shared_ptr<Stage> stage)
    : QGraphicsView(&stage->scene()), _stage(std::move(stage)), _gesture(_stage->pointer())
{
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(NoAnchor);
    // Gathered as a region: Qt's mode of one bounding rectangle stretches it to the window's corner whenever
    // a child's former place lies wholly outside the group that clips it, which a scroll does in every frame.
    setViewportUpdateMode(MinimalViewportUpdate);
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

void StageView::drawBackground(QPainter* painter, const QRectF& area)
{
    // Each dot of a frame is painted once where the screens are opaque.
    if (!_stage->isCoveredAt(area))
        QGraphicsView::drawBackground(painter, area);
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

void StageView::mousePressEvent(QMouseEvent* event)
{
    const bool isDoubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (event->button() == Qt::LeftButton)
        guarded([&] { _gesture.press(stagePosition(*event), event->modifiers(), isDoubleClick); });
}

void StageView::mouseMoveEvent(QMouseEvent* event)
{
    guarded([&] { _gesture.move(stagePosition(*event)); });
    if (_stage->pointer().isDown())
        return;
    const bool overEditor = EmbeddedEditor::of(_stage->hitTest(stagePosition(*event)));
    viewport()->setCursor(overEditor ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void StageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        guarded([&] { _gesture.release(stagePosition(*event)); });
}

void StageView::wheelEvent(QWheelEvent* event)
{
    const QPointF steps = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    guarded([&] { _stage->pointer().wheel(stagePosition(*event), steps); });
}

void StageView::handleKey(QKeyEvent& event)
{
    const auto type = event.type() == QEvent::KeyPress ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
    const int key = deviceKey(event.key());
    const bool isDeviceKey = key == Qt::Key_Back || key == Qt::Key_Menu;
    if (isDeviceKey && event.isAutoRepeat()) // holding one must not walk back through every screen
        return;
    guarded([&] {
        const Weak<DisplayObject> focus = _stage->focusManager().focus();
        const bool unused =
            _stage->sendKey({type, key, event.modifiers(), event.text(), event.isAutoRepeat()});
        if (unused && !isDeviceKey && focus == _stage->focusManager().focus())
            deliverToEditor(event);
    });
}

void StageView::inputMethodEvent(QInputMethodEvent* event)
{
    guarded([&] { deliverToEditor(*event); });
}

void StageView::focusInEvent(QFocusEvent* event)
{
    QGraphicsView::focusInEvent(event);
    // Back from another window. While the window was away, the caret stopped blinking.
    guarded([this] {
        if (auto* editor = EmbeddedEditor::of(_stage->focusManager().focus()))
            editor->regainFocus();
    });
}

void StageView::deliverToEditor(QEvent& event)
{
    if (auto* editor = EmbeddedEditor::of(_stage->focusManager().focus()))
        editor->deliver(event);
    event.accept();
}

} // namespace platform
