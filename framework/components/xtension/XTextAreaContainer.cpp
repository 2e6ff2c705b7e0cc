#include "framework/components/xtension/XTextAreaContainer.h"

#include "framework/shell/application/ICustomViewNavigatorApplication.h"
#include "platform/ui/display/Stage.h"
#include "platform/ui/navigation/Application.h"
#include "platform/ui/text/SoftKeyboardEvent.h"
#include "platform/ui/text/TextField.h"

namespace sarvint {
namespace {

constexpr std::array KEYBOARD_NOTICES{SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                                      SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE};

} // namespace

void XTextAreaContainer::setMinimumHeightToTextHeight(bool flag)
{
    _minimumHeightToTextHeight = flag;
    TextField sample;
    sample.setText(FontManager::FONT_HEIGHT_MEASUREMENT_TEXT);
    sample.setAntiAliasType(AntiAliasType::Advanced);
    sample.setTextFormat(_textFormat);
    setMinHeight(sample.textHeight() + TextField::GUTTERS);
}

bool XTextAreaContainer::doInitialize()
{
    if (isInitialized())
        return false;
    if (parentApplication<ICustomViewNavigatorApplication>(*this)) {
        _application = parentApplication(*this);
        _application->addEventListener(RESIZE, this,
                                       [this] { callLater([this] { handleKeyboardChange(); }); });
        if ((_keyboardStage = stage())) {
            for (const auto notice : KEYBOARD_NOTICES)
                _keyboardStage->addEventListener(notice, this, &XTextAreaContainer::onSoftKeyboard);
        }
    }
    return XDisplayObjectContainer::doInitialize();
}

bool XTextAreaContainer::doDeinitialize()
{
    if (!XDisplayObjectContainer::doDeinitialize())
        return false;
    // Through the one that it kept, since after a removal the container has no application above it.
    if (auto* application = dynamic_cast<ICustomViewNavigatorApplication*>(_application.get());
        application && _softKeyboardShown)
        application->invalidateProperties();
    if (_keyboardStage) {
        for (const auto notice : KEYBOARD_NOTICES)
            _keyboardStage->removeEventListener(notice, this, &XTextAreaContainer::onSoftKeyboard);
    }
    if (_application)
        _application->removeEventListeners(this);
    return true;
}

TextField* XTextAreaContainer::field() const
{
    return dynamic_cast<TextField*>(displayObject().get());
}

void XTextAreaContainer::onSoftKeyboard(SoftKeyboardEvent& event)
{
    _softKeyboardShown = event.is(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    if (!_softKeyboardShown) {
        // The user sent the keyboard away: a resize that is under way must not bring it back.
        _setFocus = false;
        if (field() && field()->hasFocus())
            stage()->focusManager().setFocus(nullptr);
    }
    handleKeyboardChange();
}

// A focus that is still there belongs to someone who types on real keys, and so outlasts the resize.
void XTextAreaContainer::handleKeyboardChange()
{
    if (!field())
        return;
    if (_softKeyboardShown)
        sizeDisplayObject();
    else
        handleResize();
}

void XTextAreaContainer::handleResize()
{
    // In a burst of resizes only the first finds the field focused, so the note stays until it is acted on.
    const TextField* text = field();
    _setFocus |= text && text->hasFocus() && text->selectable() && text->type() == TextFieldType::Input;
    XDisplayObjectContainer::handleResize();
}

void XTextAreaContainer::onExitFrame()
{
    XDisplayObjectContainer::onExitFrame();
    if (isInState(STATE_SIZED) && _setFocus)
        callLater([this] { restoreFocus(); });
}

void XTextAreaContainer::focusField()
{
    _setFocus = stage() != nullptr;
    restoreFocus();
}

void XTextAreaContainer::restoreFocus()
{
    if (!isInitialized() || !isInState(STATE_SIZED) || !std::exchange(_setFocus, false))
        return;
    if (const auto text = shared(field())) {
        text->setFocus();
        text->requestSoftKeyboard();
    }
}

} // namespace sarvint
