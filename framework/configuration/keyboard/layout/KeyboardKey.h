#pragma once

#include "framework/configuration/keyboard/layout/IKeyboardLayout.h"
#include "platform/runtime/events/EventDispatcher.h"

#include <optional>

namespace platform {
class XmlElement;
}

namespace sarvint {

/// One key of an on-screen keyboard. A digit after an attribute's name is the state that it is for:
///
///     <Key value0="a" value1="A" trigger1="0" longPress0="äá" hidden="2,3"/>
///
/// This one goes back to state 0 when it is used in state 1. A `longPress` without a digit is for state 0.
class KeyboardKey : public EventDispatcher {
public:
    static constexpr int NUMBER_OF_STATES = 10;
    /// Follows every `setState`, also to the same state.
    static constexpr EventType<Event> STATE_CHANGED{"stateChanged"};

    explicit KeyboardKey(const XmlElement& key);

    int state() const { return _state; }
    void setState(int state);
    bool visible() const;

    /// "DEFAULT" for a character, otherwise the name of a special key, such as "SHIFT".
    const QString& type() const { return _type; }
    bool isSpecialKey() const;

    std::optional<QString> value() const { return getValueForState(_state); }
    std::optional<QString> getValueForState(int state) const { return face(state).value; }
    std::optional<QString> textRepresentation() const { return value(); }
    QString longPressKeys() const { return face(_state).longPress; }

    bool isToggleKey() const { return face(_state).trigger.has_value(); }
    /// Switches the layout to the state that this key leads to, and returns it; a key without a layout gets a
    /// new one of the user's language. Null unless this is a toggle key.
    std::shared_ptr<IKeyboardLayout> getNextToggleLayout();

    IKeyboardLayout* layout() const { return _layout.get(); }
    void setLayout(IKeyboardLayout* layout) { _layout = layout; }

    QString toString() const override;

private:
    /// The key in one state.
    struct Face {
        std::optional<QString> value;
        std::optional<int> trigger;
        QString longPress;
    };

    Face face(int state) const;

    QString _type;
    QString _hiddenStates;
    std::array<Face, NUMBER_OF_STATES> _faces;
    int _state = 0;
    Weak<IKeyboardLayout> _layout;
};

} // namespace sarvint
