#pragma once

#include "platform/ui/core/Skin.h"

namespace platform {

class TextField;

/// A rounded box, high enough for a finger, in which a long text scrolls sideways.
///
/// Styles: "contentBackgroundColor" (white), "borderColor", "focusColor", "color", "fontSize", "textAlign",
/// "focusedTextSelectionColor" and "inactiveTextSelectionColor". No selection outlasts the focus.
class TextInputSkin : public Skin {
    REFLECT(TextInputSkin, "platform.ui", Skin)
public:
    TextInputSkin();

protected:
    void hostAttached() override;
    void stateChanged() override { invalidateDisplayList(); }
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;

private:
    void drawBox();
    void styleField();

    std::shared_ptr<TextField> _field;
};

} // namespace platform
