/*
 * Wraps a TextField as a skinnable form control that turns the field's events into its own. The
 * field holds both text and focus, so the skin state is derived from it and is invalidated
 * whenever its focus comes or goes.
 */
#include "platform/ui/text/TextInput.h"

#include "platform/ui/text/TextInputSkin.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace platform {

TextInput::TextInput()
{
    _field->setType(TextFieldType::Input);
    _field->addEventListener(Event::CHANGE, this, &TextInput::onFieldChange);
    _field->addEventListener(KeyboardEvent::KEY_DOWN, this, &TextInput::onKeyDown);
    for (const auto type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
        _field->addEventListener(type, this, &TextInput::invalidateSkinState);
}

void TextInput::setFocus()
{
    if (enabled())
        _field->setFocus();
}

const Type& TextInput::defaultSkinClass() const
{
    return typeOf<TextInputSkin>();
}

std::string_view TextInput::currentSkinState() const
{
    return _field->hasFocus() ? "focused" : SkinnableComponent::currentSkinState();
}

void TextInput::onFieldChange(Event& event)
{
    // The field's event bubbles. Without the stop, listeners further up would hear of one edit
    // twice.
    event.stopPropagation();
    dispatchEvent(Event::CHANGE);
}

void TextInput::onKeyDown(KeyboardEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return;
    event.preventDefault();
    if (event.isRepeat()) // a held key must not send a form again and again
        return;
    // Text that an input method is still composing must reach the field before listeners of ENTER
    // read it.
    QGuiApplication::inputMethod()->commit();
    dispatchEvent(ENTER);
}

} // namespace platform
