#pragma once

#include "app/Namespace.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/xtension/XGroup.h"
#include "platform/ui/text/TextInput.h"

namespace orvane {

// The pieces that the light screens are made of. All fill the width of their column.

Made<XLabel> heading(const char* key);
Made<XLabel> paragraph(const QString& text);
Made<UIComponent> space(int dp);
Made<UIComponent> logo(int dp);
Made<TextInput> textInput(SoftKeyboardType keyboard = SoftKeyboardType::Default);

/// A screen has one primary button at most.
enum class Emphasis { Primary, Secondary, Destructive };
Made<LnFXTextButton> button(Emphasis emphasis, const char* key);

Made<LnFXTextButton> button(Emphasis emphasis, const char* key, auto* owner, auto clicked)
{
    auto made = button(emphasis, key);
    made->addEventListener(MouseEvent::CLICK, owner, clicked);
    return made;
}

/// Lets Enter in the input click the button, when that is enabled.
void submitOnEnter(TextInput& input, LnFXTextButton& button);

/// A text input under its label.
class FormRow : public XVGroup {
    REFLECT(FormRow, "de.tessiform.orvane.components", XVGroup)
public:
    static constexpr Rgb VALID_COLOR = 0x007600;
    static constexpr Rgb INVALID_COLOR = 0xFF0000;

    enum class Kind { Text, Email, Password };

    FormRow(const char* labelKey, Kind kind);

    LnFXLabel& label() const { return *_label; }
    TextInput& input() const { return *_input; }

    QString text() const { return _input->text(); }
    void setText(const QString& text) { _input->setText(text); }
    /// Trims the input's text, and gives that.
    QString trim();
    /// Colours the label, and hands the verdict back.
    bool markValid(bool valid);

private:
    std::shared_ptr<LnFXLabel> _label;
    std::shared_ptr<TextInput> _input;
};

std::shared_ptr<FormRow> formRow(const char* labelKey, FormRow::Kind kind = FormRow::Kind::Text);

} // namespace orvane
