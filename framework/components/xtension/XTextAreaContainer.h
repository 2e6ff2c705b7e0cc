#pragma once

#include "framework/components/xtension/XDisplayObjectContainer.h"
#include "platform/ui/text/TextFormat.h"

namespace platform {
class SoftKeyboardEvent;
class TextField;
} // namespace platform

namespace sarvint {

/// The container for a native text field: at least one line high, it keeps the field's focus through a resize
/// and takes it away when the soft keyboard goes.
class XTextAreaContainer : public XDisplayObjectContainer {
    REFLECT(XTextAreaContainer, "de.sarvint.components.xtension", XDisplayObjectContainer)
public:
    const TextFormat& textFormat() const { return _textFormat; }
    void setTextFormat(const TextFormat& format) { _textFormat = format; }
    bool minimumHeightToTextHeight() const { return _minimumHeightToTextHeight; }
    /// Measures the format as it is now, whichever value is given.
    void setMinimumHeightToTextHeight(bool flag);

    /// Also asks for the soft keyboard. A field that is still waiting for its size gets both afterwards.
    void focusField();

    bool doInitialize() override;
    bool doDeinitialize() override;

protected:
    void handleResize() override;
    void onExitFrame() override;

private:
    TextField* field() const;
    void onSoftKeyboard(SoftKeyboardEvent& event);
    void handleKeyboardChange();
    void restoreFocus();

    TextFormat _textFormat;
    /// Both only inside the shell's application.
    Weak<EventDispatcher> _application;
    Weak<Stage> _keyboardStage;
    bool _minimumHeightToTextHeight = true;
    bool _softKeyboardShown = false;
    bool _setFocus = false;
};

} // namespace sarvint
