#pragma once

#include "platform/ui/display/Pointer.h"

#include <QEvent>

namespace platform {

/// A display object that leaves editing to one of Qt's editors, and so needs Qt's own input.
class EmbeddedEditor {
public:
    virtual ~EmbeddedEditor() = default;

    /// Null for any other object, and for one whose editor takes no input at the moment.
    static EmbeddedEditor* of(DisplayObject* object);

    /// A key, an input method's text, or a mouse event in the object's own coordinates.
    virtual void deliver(QEvent& event) = 0;
    /// The window has the keyboard again: the editor takes Qt's focus back, and shows its caret.
    virtual void regainFocus() = 0;
};

/// Stands before the pointer, and keeps a press on an editor back until it is clear what the finger wants: a
/// tap places the caret, a drag along the line selects, and a drag across it belongs to a scroller if one
/// takes it. So scrolling over a form focuses nothing.
class EditorGesture {
public:
    explicit EditorGesture(Pointer& pointer) : _pointer(pointer) {}

    void press(QPointF position, Qt::KeyboardModifiers modifiers, bool isDoubleClick);
    void move(QPointF position);
    void release(QPointF position);

private:
    bool isUndecided() const;
    void beginEditing(QEvent::Type press);
    void beginSelecting(QEvent::Type press = QEvent::MouseButtonPress);
    void send(QEvent::Type type, QPointF position) const;

    Pointer& _pointer;
    Weak<DisplayObject> _editor;
    QPointF _origin;
    Qt::KeyboardModifiers _modifiers;
    bool _editing = false;
};

} // namespace platform
