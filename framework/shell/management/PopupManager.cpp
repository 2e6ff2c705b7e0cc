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
    const auto guard = parent.keepAlive();
    closeCurrentPopup();
    _popup = popup;
    _popupParent = &parent;
    if (parent.stage())
        takeFocus(*parent.stage());

    XHGroup& overlay = parent.popupOverlayGroup();
    overlay.setHorizontalAlign(centered ? HorizontalAlign::Center : HorizontalAlign::Left);
    overlay.setVerticalAlign(centered ? VerticalAlign::Middle : VerticalAlign::Top);
    overlay.addElement(popup);
    parent.setPopupLayerActive(true);

    parent.addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &PopupManager::closeCurrentPopup);
    popup->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, this,
                            [this] { alignOverlay(VerticalAlign::Top); });
    popup->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, this,
                            [this] { alignOverlay(VerticalAlign::Middle); });
    if (closeOnTap)
        overlay.addEventListener(MouseEvent::CLICK, this, &PopupManager::onOverlayTap);
    dispatchEvent(PopupManagerEvent(std::move(popup)));
}

void PopupManager::closeCurrentPopup()
{
    // Forgotten first, because what leaves the stage below may call back.
    const auto popup = shared(std::exchange(_popup, nullptr).get());
    const auto parent = shared(std::exchange(_popupParent, nullptr).get());
    const auto focus = std::exchange(_formerFocus, nullptr);
    if (!popup && !parent)
        return;

    if (popup)
        popup->removeEventListeners(this);
    if (parent) {
        parent->removeEventListeners(this);
        parent->popupOverlayGroup().removeEventListeners(this);
        parent->setPopupLayerActive(false);
        parent->popupOverlayGroup().removeAllElements();
    }
    if (focus && focus->isShowing() && focus->enabled())
        focus->stage()->focusManager().setFocus(focus.get(), true);
    dispatchEvent(PopupManagerEvent(nullptr));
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
    _formerFocus = focus && !focus->embedsEditor() ? focus : nullptr;
    stage.focusManager().setFocus(nullptr);
}

} // namespace sarvint
