#pragma once

#include "platform/runtime/events/Event.h"

#include <QPointF>
#include <QString>

namespace platform {

/// The finger, or the mouse that stands for it. All of these bubble, except the two ROLL events.
class MouseEvent : public Event {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    /// After MOUSE_UP, at the innermost object that was both pressed and released on.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    /// At each pressed object, the ancestors included, that the release missed. It does not bubble.
    static constexpr EventType<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};
    /// At the pressed object when the press has become something else, such as a scroll. No click follows.
    static constexpr EventType<MouseEvent> PRESS_CANCELED{"pressCanceled"};
    /// The innermost object under the pointer changes.
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// The pointer enters or leaves an object together with its children.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};

    MouseEvent(EventType<MouseEvent> type, QPointF stagePosition = {}, bool buttonDown = false,
               QPointF wheelSteps = {})
        : Event(type.name, {.bubbles = bubblesUp(type), .cancelable = true}),
          _stagePosition(stagePosition),
          _wheelSteps(wheelSteps),
          _buttonDown(buttonDown)
    {
    }

    QPointF stagePosition() const { return _stagePosition; }
    bool buttonDown() const { return _buttonDown; }
    /// Notches of the wheel, possibly fractions; positive toward the top and the left.
    QPointF wheelSteps() const { return _wheelSteps; }

private:
    static bool bubblesUp(EventType<MouseEvent> type)
    {
        return type.name != ROLL_OVER.name && type.name != ROLL_OUT.name && type.name != RELEASE_OUTSIDE.name;
    }

    QPointF _stagePosition;
    QPointF _wheelSteps;
    bool _buttonDown;
};

/// Bubbles from the focused object through the stage to the Runtime. The device's keys are `Qt::Key_Back` and
/// `Qt::Key_Menu`. Preventing the default keeps the key from text editors and from moving the focus.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, int key, Qt::KeyboardModifiers modifiers = {},
                  QString text = {}, bool isRepeat = false)
        : Event(type.name, {.bubbles = true, .cancelable = true}),
          _key(key),
          _modifiers(modifiers),
          _text(std::move(text)),
          _isRepeat(isRepeat)
    {
    }

    int key() const { return _key; }
    Qt::KeyboardModifiers modifiers() const { return _modifiers; }
    const QString& text() const { return _text; }
    bool isRepeat() const { return _isRepeat; }

private:
    int _key;
    Qt::KeyboardModifiers _modifiers;
    QString _text;
    bool _isRepeat;
};

/// Bubbles from the object that got or lost the focus.
class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};

    FocusEvent(EventType<FocusEvent> type, bool byKeyboard)
        : Event(type.name, {.bubbles = true}), _byKeyboard(byKeyboard)
    {
    }

    bool byKeyboard() const { return _byKeyboard; }

private:
    bool _byKeyboard;
};

} // namespace platform
