#pragma once

#include "framework/shell/popup/WaitingPopupPlugin.h"

namespace sarvint {

class GenericView;
class LnFMessagePopup;

class PopupManagerEvent : public Event {
public:
    static constexpr EventType<PopupManagerEvent> TYPE_POPUP_CHANGED{"POPUP_CHANGED"};

    explicit PopupManagerEvent(std::shared_ptr<LnFMessagePopup> popup)
        : Event(TYPE_POPUP_CHANGED.name), _popup(std::move(popup))
    {
    }

    /// The popup just shown; null after a close.
    LnFMessagePopup* popup() const { return _popup.get(); }

private:
    std::shared_ptr<LnFMessagePopup> _popup;
};

/// Shows one popup at a time. The popup belongs to its screen, and is closed when that leaves the stage.
class PopupManager : public EventDispatcher {
public:
    static PopupManager& instance();
    /// The one plug-in of all waiting popups. The colour theme must be set up before its first use.
    static const std::shared_ptr<WaitingPopupPlugin>& WAITING_POPUP_PLUGIN();

    /// With `closeOnTap`, any tap on the overlay or the popup that no control consumes closes it. A screen
    /// that is leaving the stage, or has left it, gets no popup, and the current one stays.
    void showPopup(std::shared_ptr<LnFMessagePopup> popup, GenericView& parent, bool centered = true,
                   bool closeOnTap = true);
    void closeCurrentPopup();
    void closeWaitingPopup();

    bool waitingPopupShown() const;
    LnFMessagePopup* currentPopup() const { return _popup.get(); }
    GenericView* currentPopupParent() const { return _popupParent.get(); }

private:
    PopupManager() = default;

    /// Closes without a word. False when nothing was open.
    bool takeDown();
    void alignOverlay(VerticalAlign align);
    void onOverlayTap(MouseEvent& tap);
    void takeFocus(Stage& stage);

    Weak<LnFMessagePopup> _popup;
    Weak<GenericView> _popupParent;
    /// The control that the keyboard returns to when the popup is closed.
    Weak<DisplayObject> _formerFocus;
};

} // namespace sarvint
