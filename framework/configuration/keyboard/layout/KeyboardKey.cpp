/*
 * Reads a key's ten possible faces from XML and answers every question from the face of the
 * current state. A toggle key passes its target state to its layout, which in turn calls setState
 * on each key, this one included.
 */
#include "framework/configuration/keyboard/layout/KeyboardKey.h"

#include "framework/configuration/localization/LocalizationManager.h"
#include "platform/runtime/xml/XmlElement.h"

namespace sarvint {
namespace {

constexpr auto CHARACTER_TYPE = "DEFAULT";
constexpr auto LAYOUT_KEY = "KEYBOARD_LAYOUT";

} // namespace

KeyboardKey::KeyboardKey(const XmlElement& key)
    : _type(key.attribute("type").value_or(CHARACTER_TYPE)),
      _hiddenStates(key.attribute("hidden").value_or(""))
{
    _faces[0].longPress = key.attribute("longPress").value_or("");
    for (int state = 0; state < NUMBER_OF_STATES; ++state) {
        const auto numbered = [&](const char* name) {
            return key.attribute(name + QByteArray::number(state));
        };
        Face& face = _faces[state];
        face.value = numbered("value");
        // State 0 falls back to the undigited attribute stored above; the other states fall back
        // to empty.
        face.longPress = numbered("longPress").value_or(face.longPress);
        if (const auto trigger = numbered("trigger"))
            face.trigger = trigger->toInt();
    }
}

void KeyboardKey::setState(int state)
{
    _state = state;
    dispatchEvent(STATE_CHANGED);
}

bool KeyboardKey::visible() const
{
    // A text search is enough because states 0 to 9 have one digit: "2,3" hides states 2 and 3.
    return !_hiddenStates.contains(QString::number(_state));
}

bool KeyboardKey::isSpecialKey() const
{
    return _type != CHARACTER_TYPE;
}

std::shared_ptr<IKeyboardLayout> KeyboardKey::getNextToggleLayout()
{
    const auto next = face(_state).trigger;
    // Tests for presence, not for zero: trigger1="0" is a valid way back to state 0.
    if (!next)
        return nullptr;
    if (!_layout)
        return LocalizationManager::getInstance().getKeyboardLayout(LAYOUT_KEY, *next);
    // Holds the layout while its keys' listeners run, so that it can still be returned.
    auto switched = shared(layout());
    switched->setState(*next);
    return switched;
}

QString KeyboardKey::toString() const
{
    return formatText("KeyboardKey{value={0},textRepresentation={1}}", value(), textRepresentation());
}

KeyboardKey::Face KeyboardKey::face(int state) const
{
    // setState accepts any number; outside 0 to 9 the key has no value and no trigger.
    return state >= 0 && state < NUMBER_OF_STATES ? _faces[state] : Face();
}

} // namespace sarvint
