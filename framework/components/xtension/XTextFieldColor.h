#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

namespace platform {
class TextField;
}

namespace sarvint {

/// Gives a native text field the theme's text and selection colours: the field draws in three key colours,
/// and a filter turns those into the wanted ones. A change shows with the next `apply`.
class XTextFieldColor {
public:
    XTextFieldColor();

    Rgb textColor() const { return _textColor; }
    Rgb selectionBackground() const { return _selectionBackground; }
    Rgb selectionForeground() const { return _selectionForeground; }
    void setTextColor(Rgb color) { _textColor = color; }
    void setSelectionBackground(Rgb color) { _selectionBackground = color; }
    void setSelectionForeground(Rgb color) { _selectionForeground = color; }

    /// Replaces the field's filters, and leaves its own text colour red.
    void apply(TextField& field) const;

private:
    Rgb _textColor;
    Rgb _selectionBackground;
    Rgb _selectionForeground;
};

} // namespace sarvint
