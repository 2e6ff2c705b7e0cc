#pragma once

#include "framework/components/xtension/XGroup.h"
#include "framework/shell/popup/PopupMessageType.h"
#include "framework/shell/view/InternalView.h"
#include "platform/runtime/Runtime.h"

namespace sarvint {

class CustomViewNavigatorApplication;
class LnFMessagePopup;
class PopupPlugin;

/// The base of every screen: its content, with a layer for popups above it.
///
/// `doPrepare` runs when the screen first comes onto the stage, and its data is there by then. `doInitialize`
/// runs once it is laid out, and again whenever the same object comes back; `doDeinitialize` whenever it
/// leaves.
class GenericView : public InternalView {
    REFLECT(GenericView, "de.sarvint.shell.view", InternalView)
public:
    using Popup = std::shared_ptr<LnFMessagePopup>;
    using Plugin = std::shared_ptr<PopupPlugin>;

    /// Lets a screen ask for an orientation of its own, where the descriptor allows any.
    static inline bool OVERRIDE_MANIFEST_ASPECT_RATIO = false;

    GenericView();

    /// The application of the navigator that made the screen, also after the screen has left it.
    CustomViewNavigatorApplication* parentApplication() const;

    /// The elements go into `viewContentGroup`.
    void setContent(Elements content) override;

    // Each popup replaces the current one.

    Popup showPopup(const QString& text, PopupMessageType::Ref kind, const Plugin& plugin = {},
                    bool closeOnTap = true);
    Popup showErrorPopup(const QString& text) { return showPopup(text, PopupMessageType::ERROR); }
    Popup showInfoPopup(const QString& text) { return showPopup(text, PopupMessageType::INFO); }
    Popup showWarningPopup(const QString& text) { return showPopup(text, PopupMessageType::WARNING); }
    Popup showTransparentPopupWithPlugin(const Plugin& plugin, bool closeOnTap = false);
    Popup showEmptyPopupWithPlugin(const Plugin& plugin, bool closeOnTap = false);
    /// Takes the key of a text, not the text.
    void showError(const QString& key);
    /// False closes no popup but the waiting one.
    void showWaitingPopup(bool show);

    /// It has been on the stage, and is no longer.
    bool hasLeftStage() const { return _onAddedToStageCalled && !stage(); }

    bool popupLayerActive() const { return _popupLayerActive; }
    /// For the PopupManager: shows the overlay, keeps all input from the content, and Tab and the keys in
    /// the overlay.
    void setPopupLayerActive(bool active);

    /// When false, the back key on the first screen goes to the application's `onBackHardwareButtonPressed`.
    virtual bool allowExitOnBack() const { return true; }

    AspectRatio aspectRatio() const { return _aspectRatio; }
    void setAspectRatio(AspectRatio ratio);

    /// Cuts a hole where the group is, through which what lies behind the screen shows.
    void cutArea(XGroup& group, bool includePopups);
    void clearCutArea();

    bool doInitialize() override;
    bool doDeinitialize() override;
    /// Only de-initialises.
    bool doReinitialize() override;
    bool isInitialized() const override { return _initialized; }

    XGroup& genericGroup() const { return *_genericGroup; }
    XGroup& viewContentMaskingGroup() const { return *_viewContentMaskingGroup; }
    XGroup& viewContentGroup() const { return *_viewContentGroup; }
    XHGroup& popupOverlayGroup() const { return *_popupOverlayGroup; }

protected:
    virtual void onAddedToStage(Event&) { noteStartUp(_onAddedToStageCalled); }
    virtual void onCreationComplete(Event&) { noteStartUp(_onCreationCompleteCalled); }
    virtual void onInitialize(Event&) { noteStartUp(_onInitializeCalled); }
    /// Refuses a pop, so that what the back key does is left to the application alone.
    virtual void onRemoveFromViewNavigator(ViewRemovalEvent& notice);

    bool _initialized = false;

private:
    void noteStartUp(bool& called);
    void forwardKey(Event& notice);
    void applyAspectRatio();
    void scopeKeys();
    /// False when the layer has no mask.
    static bool removeMask(XGroup& layer);

    bool _onAddedToStageCalled = false;
    bool _onCreationCompleteCalled = false;
    bool _onInitializeCalled = false;
    bool _popupLayerActive = false;
    AspectRatio _aspectRatio;

    std::shared_ptr<XGroup> _genericGroup;
    std::shared_ptr<XGroup> _viewContentMaskingGroup;
    std::shared_ptr<XGroup> _viewContentGroup;
    std::shared_ptr<XHGroup> _popupOverlayGroup;
};

} // namespace sarvint
