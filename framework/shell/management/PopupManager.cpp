#include "framework/shell/management/PopupManager.h"

#include "framework/shell/popup/LnFMessagePopup.h"
#include "framework/shell/view/GenericView.h"
#include "platform/ui/display/Stage.h"
#include "platform/ui/text/SoftKeyboardEvent.h"

namespace sarvint {

PopupManager& PopupManager::instance()
{
    static auto& manager = *new PopupManager;
    return manager;
}

const std::shared_ptr<WaitingPopupPlugin>& PopupManager::WAITING_POPUP_PLUGIN()
{
    static const auto& plugin = *new auto(std::make_shared<WaitingPopupPlugin>());
    return plugin;
}

void PopupManager::showPopup(std::shared_ptr<LnFMessagePopup> popup, GenericView& parent, bool centered,
                             bool closeOnTap)
{
    // Such a screen would never show the popup, nor say when it goes.
    if (parent.isLeavingStage() || parent.hasLeftStage())
        return;
    const auto guard = parent.keepAlive();
    closeCurrentPopup();
    // A listener may have shown one of its own. Announcing the end of that would only ask for another.
    while (_popup)
        takeDown();
    _popup = popup;
    _popupParent = &parent;

    XHGroup& overlay = parent.popupOverlayGroup();
    overlay.setHorizontalAlign(centered ? HorizontalAlign::Center : HorizontalAlign::Left);
    overlay.setVerticalAlign(centered ? VerticalAlign::Middle : VerticalAlign::Top);
    parent.addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &PopupManager::closeCurrentPopup);
    popup->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, this,
                            [this] { alignOverlay(VerticalAlign::Top); });
    popup->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, this,
                            [this] { alignOverlay(VerticalAlign::Middle); });
    if (closeOnTap)
        overlay.addEventListener(MouseEvent::CLICK, this, &PopupManager::onOverlayTap);

    // The control that loses the focus, or a plug-in that arrives, may close or replace the popup at once.
    if (parent.stage())
        takeFocus(*parent.stage());
    if (currentPopup() != popup.get())
        return;
    parent.setPopupLayerActive(true);
    overlay.addElement(popup);
    if (currentPopup() == popup.get())
        dispatchEvent(PopupManagerEvent(std::move(popup)));
}

void PopupManager::closeCurrentPopup()
{
    // A successor that was shown on the way out has been announced, and that stays the last word.
    if (takeDown() && !_popup)
        dispatchEvent(PopupManagerEvent(nullptr));
}

bool PopupManager::takeDown()
{
    // Forgotten first, because what leaves the stage below may call back.
    const auto popup = shared(std::exchange(_popup, nullptr).get());
    const auto parent = shared(std::exchange(_popupParent, nullptr).get());
    const auto focus = std::exchange(_formerFocus, nullptr);
    if (!popup && !parent)
        return false;

    if (popup)
        popup->removeEventListeners(this);
    if (parent) {
        parent->removeEventListeners(this);
        parent->popupOverlayGroup().removeEventListeners(this);
        parent->setPopupLayerActive(false);
        parent->popupOverlayGroup().removeAllElements();
    }
    if (_popup)
        _formerFocus = focus;
    else if (focus && focus->isShowing() && focus->enabled())
        focus->stage()->focusManager().setFocus(focus.get(), true);
    return true;
}

void PopupManager::closeWaitingPopup()
{
    if (waitingPopupShown())
        closeCurrentPopup();
}

bool PopupManager::waitingPopupShown() const
{
    return _popup && _popup->pluginGroup().numElements() > 0
           && dynamic_cast<WaitingPopupPlugin*>(_popup->pluginGroup().elementAt(0));
}

void PopupManager::alignOverlay(VerticalAlign align)
{
    if (_popupParent)
        _popupParent->popupOverlayGroup().setVerticalAlign(align);
}

void PopupManager::onOverlayTap(MouseEvent& tap)
{
    tap.consume();
    closeCurrentPopup();
}

/// With nothing focused, Tab starts at the popup's first control.
void PopupManager::takeFocus(Stage& stage)
{
    DisplayObject* focus = stage.focusManager().focus();
    // Returning to a text field would raise the on-screen keyboard unasked.
    const Weak<DisplayObject> former = focus && !focus->embedsEditor() ? focus : nullptr;
    stage.focusManager().setFocus(nullptr);
    // Only now: a control that answers its loss with a popup would get the focus back and lose it, without
    // end.
    if (_popup)
        _formerFocus = former;
}

} // namespace sarvint
