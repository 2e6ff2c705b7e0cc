#pragma once

#include "platform/ui/display/DisplayObject.h"

namespace platform {

/// Turns the one finger's presses, moves and releases into MouseEvents.
class Pointer {
public:
    explicit Pointer(Stage& stage) : _stage(stage) {}

    /// False when a listener prevented the default.
    bool press(QPointF position);
    void move(QPointF position);
    /// A tap beside the focused object takes the focus away, unless the default of MOUSE_UP is prevented.
    void release(QPointF position);
    void wheel(QPointF position, QPointF steps);
    /// The pointer has left the screen.
    void leave();

    QPointF position() const { return _position; }
    bool isDown() const { return _down; }
    /// The object that the current press began on, unless the press was cancelled.
    DisplayObject* pressedObject() const { return _pressed.get(); }
    DisplayObject* captor() const { return _captor.get(); }

    /// Ends the current press for the pressed object: it hears PRESS_CANCELED, and the release is no click.
    void cancelPress();
    /// Cancels the press, and sends the moves and the release to `captor` wherever they happen.
    void capture(DisplayObject* captor);
    /// Lets go of the object and all below it.
    void forget(const DisplayObject& object);

private:
    using Path = std::vector<Weak<DisplayObject>>;

    DisplayObject* track(QPointF position);
    void hover(DisplayObject* object);
    bool send(DisplayObject* target, EventType<MouseEvent> type) const;

    Stage& _stage;
    QPointF _position;
    bool _down = false;
    Weak<DisplayObject> _pressed;
    Weak<DisplayObject> _captor;
    /// The object under the pointer, then its ancestors.
    Path _hovered;
};

} // namespace platform
