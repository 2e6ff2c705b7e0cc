#pragma once

#include "platform/ui/core/Build.h"
#include "platform/ui/core/Skin.h"
#include "platform/ui/text/TextField.h"

namespace platform {

/// One line of a form. Event::CHANGE follows each of the user's edits, and none of the program's.
///
/// Skin states: "normal", "focused", "disabled".
class TextInput : public SkinnableComponent {
    REFLECT(TextInput, "platform.ui", SkinnableComponent)
public:
    static constexpr EventType<Event> ENTER{"enter"};

    TextInput();

    const QString& text() const { return _field->text(); }
    void setText(const QString& text) { _field->setText(text); }
    const QString& prompt() const { return _field->prompt(); }
    void setPrompt(const QString& prompt) { _field->setPrompt(prompt); }
    bool displayAsPassword() const { return _field->displayAsPassword(); }
    void setDisplayAsPassword(bool masked) { _field->setDisplayAsPassword(masked); }
    int maxChars() const { return _field->maxChars(); }
    void setMaxChars(int count) { _field->setMaxChars(count); }
    SoftKeyboardType softKeyboardType() const { return _field->softKeyboardType(); }
    void setSoftKeyboardType(SoftKeyboardType type) { _field->setSoftKeyboardType(type); }

    /// The field is what holds the focus. The skin gives it its place and its look.
    const std::shared_ptr<TextField>& textField() const { return _field; }
    void setFocus() override;

protected:
    const Type& defaultSkinClass() const override;
    std::string_view currentSkinState() const override;

private:
    void onFieldChange(Event& event);
    void onKeyDown(KeyboardEvent& event);

    std::shared_ptr<TextField> _field = std::make_shared<TextField>();
};

namespace with {
BUILD_PROPERTY(prompt, setPrompt)
BUILD_PROPERTY(maxChars, setMaxChars)
BUILD_PROPERTY(softKeyboardType, setSoftKeyboardType)
} // namespace with

} // namespace platform
