/*
 * Holds back a press on an embedded editor until the gesture shows what it is, then replays it to
 * the editor as Qt mouse events. While undecided, moves go to the shared pointer; a sideways drag,
 * a long vertical one or a plain release hands the gesture to the editor, which is focused first.
 */
#include "platform/ui/display/EmbeddedEditor.h"

#include "platform/ui/core/Styles.h"

#include <QMouseEvent>

namespace platform {
namespace {

// A scroller takes a drag somewhere between these two distances.
constexpr double SLOP_ALONG = 4;
constexpr double SLOP_ACROSS = 20;

/// Qt notes each mouse event in its device. Noted in the real mouse, ours would spoil its double clicks.
const QPointingDevice* relayDevice()
{
    static const auto* device =
        new QPointingDevice("editor relay", -1, QInputDevice::DeviceType::Mouse,
                            QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 1);
    return device;
}

} // namespace

EmbeddedEditor* EmbeddedEditor::of(DisplayObject* object)
{
    return object && object->embedsEditor() ? dynamic_cast<EmbeddedEditor*>(object) : nullptr;
}

void EditorGesture::press(QPointF position, Qt::KeyboardModifiers modifiers, bool isDoubleClick)
{
    // Cleared before the early return, so a press that misses every editor leaves nothing of the
    // last gesture.
    _editor = nullptr;
    _editing = false;
    if (!_pointer.press(position) || !EmbeddedEditor::of(_pointer.pressedObject()))
        return;
    _editor = _pointer.pressedObject();
    _origin = position;
    _modifiers = modifiers;
    if (isDoubleClick && _editor->hasFocus())
        beginSelecting(QEvent::MouseButtonDblClick);
}

void EditorGesture::move(QPointF position)
{
    const double along = std::abs(position.x() - _origin.x());
    const double across = std::abs(position.y() - _origin.y());
    // If densityPixels(SLOP_ALONG) is 8, a move of 10 in x and 6 in y selects, but 10 and 12 goes
    // on to the pointer.
    if (isUndecided() && along > std::max(across, densityPixels(SLOP_ALONG)))
        beginSelecting();
    if (!_editing)
        _pointer.move(position);
    // Asked again after the pointer has had the move: if that changed its pressed object, the
    // editor no longer gets the gesture.
    if (isUndecided() && across > densityPixels(SLOP_ACROSS))
        beginSelecting();
    if (_editing)
        send(QEvent::MouseMove, position);
}

void EditorGesture::release(QPointF position)
{
    // A tap reaches the editor only here, as a press at the origin followed at once by the
    // release.
    if (isUndecided())
        beginEditing(QEvent::MouseButtonPress);
    if (std::exchange(_editing, false))
        send(QEvent::MouseButtonRelease, position);
    _editor = nullptr;
    _pointer.release(position);
}

bool EditorGesture::isUndecided() const
{
    return _editor && !_editing && _editor == _pointer.pressedObject();
}

void EditorGesture::beginEditing(QEvent::Type press)
{
    _editing = true;
    _editor->setFocus();
    // Sent from where the press began, so a selection starts there and not where the drag was
    // recognised.
    send(press, _origin);
}

void EditorGesture::beginSelecting(QEvent::Type press)
{
    beginEditing(press);
    _pointer.cancelPress();
}

void EditorGesture::send(QEvent::Type type, QPointF position) const
{
    auto* editor = EmbeddedEditor::of(_editor.get());
    // Without focus the event is dropped.
    if (!editor || !_editor->hasFocus())
        return;
    QMouseEvent event(type, _editor->globalToLocal(position), position,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, _modifiers,
                      relayDevice());
    editor->deliver(event);
}

} // namespace platform
