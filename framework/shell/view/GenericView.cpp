/*
 * Builds a screen from two layers, the content and a dimmed popup overlay above it, and drives its
 * life cycle from display events. Being added to the stage, INITIALIZE and CREATION_COMPLETE must
 * all have happened before doInitialize runs; leaving the stage calls doDeinitialize. While the
 * popup layer is active, the content is switched off and the focus scope is the overlay. Hardware
 * keys are passed on to the application, and cutArea masks either the content alone or both
 * layers.
 */
#include "framework/shell/view/GenericView.h"

#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/logic/system/SystemResources.h"
#include "framework/shell/application/CustomViewNavigatorApplication.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/mask/CuttingRectMask.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/ui/display/Stage.h"

namespace sarvint {
namespace {

constexpr Logger viewLogger("de.sarvint.shell.view::GenericView");
// At 0.4 the black overlay leaves 60 percent of the content's brightness.
constexpr double OVERLAY_DIMMING = 0.4;

} // namespace

GenericView::GenericView() : _aspectRatio(SystemResources::AspectRatio())
{
    setStates({{PORTRAIT}, {LANDSCAPE}});
    // The base version is called by name because the override in this class fills
    // _viewContentGroup, which does not exist until this tree is built.
    InternalView::setContent({
        make<XGroup>(into(_genericGroup), with::fill)
            .holding({
                make<XGroup>(into(_viewContentMaskingGroup), with::fill)
                    .holding({
                        make<XGroup>(into(_viewContentGroup), with::fill, with::style("disabledAlpha", 1)),
                    }),
                make<XHGroup>(into(_popupOverlayGroup), with::fill, with::visible(false),
                              with::showBackground(true), with::style("backgroundColor", 0x000000),
                              with::style("backgroundAlpha", OVERLAY_DIMMING)),
            }),
    });

    // An error in these three would leave the screen half on the stage, unable to show the dialog about it.
    addEventListener(PREINITIALIZE, this, [this] { guarded([this] { doPrepare(); }); });
    addEventListener(ADDED_TO_STAGE, this,
                     [this](Event& notice) { guarded([&] { onAddedToStage(notice); }); });
    // A popup layer switched on before the screen had a stage could not claim the focus scope
    // then, so it is claimed here.
    addEventListener(ADDED_TO_STAGE, this, &GenericView::scopeKeys);
    addEventListener(REMOVED_FROM_STAGE, this, [this] { guarded([this] { doDeinitialize(); }); });
    addEventListener(INITIALIZE, this, &GenericView::onInitialize);
    addEventListener(CREATION_COMPLETE, this, &GenericView::onCreationComplete);
    addEventListener(BACK_KEY_PRESSED, this, &GenericView::forwardKey);
    addEventListener(MENU_KEY_PRESSED, this, &GenericView::forwardKey);
    addEventListener(ViewRemovalEvent::REMOVING, this, &GenericView::onRemoveFromViewNavigator);
}

CustomViewNavigatorApplication* GenericView::parentApplication() const
{
    return navigator() ? platform::parentApplication<CustomViewNavigatorApplication>(*navigator()) : nullptr;
}

void GenericView::setContent(Elements content)
{
    // A list that holds just the outer group is ignored: _viewContentGroup lies inside that group,
    // and taking it as content would make it its own ancestor.
    if (content != Elements{_genericGroup})
        _viewContentGroup->setContent(std::move(content));
}

// Life cycle

void GenericView::noteStartUp(bool& called)
{
    // The flags are never cleared. At the first showing the last of the three events starts the
    // screen, whichever it is; when the screen comes back, being added to the stage is enough.
    called = true;
    if (_onAddedToStageCalled && _onCreationCompleteCalled && _onInitializeCalled)
        doInitialize();
}

bool GenericView::doInitialize()
{
    // A repeated call while the screen is initialised leaves the stage's ratio alone.
    // doDeinitialize clears the flag, so a returning screen applies its own ratio again.
    if (!_initialized)
        applyAspectRatio();
    _initialized = true;
    return true;
}

bool GenericView::doDeinitialize()
{
    _initialized = false;
    return true;
}

bool GenericView::doReinitialize()
{
    // The call is virtual, so the clean-up of a subclass runs too, but not for a screen that is
    // not initialised.
    if (_initialized)
        doDeinitialize();
    return true;
}

void GenericView::onRemoveFromViewNavigator(ViewRemovalEvent& notice)
{
    if (notice.action() == ViewRemovalEvent::Action::Pop)
        notice.preventDefault();
}

void GenericView::forwardKey(Event& notice)
{
    auto* controller =
        navigator() ? platform::parentApplication<HardwareKeyController>(*navigator()) : nullptr;
    if (!controller)
        return;
    // The constructor registers this handler for two keys only, so what is not Back is Menu.
    if (notice.is(BACK_KEY_PRESSED))
        controller->onBackHardwareButtonPressed(notice);
    else
        controller->onMenuHardwareButtonPressed(notice);
}

void GenericView::setAspectRatio(AspectRatio ratio)
{
    if (!OVERRIDE_MANIFEST_ASPECT_RATIO)
        return;
    // A ratio fixed by the system beats the requested one; the request counts only when the system
    // says Any.
    if (SystemResources::AspectRatio() != AspectRatio::Any)
        ratio = SystemResources::AspectRatio();
    // The exchange returns the former ratio, so the stage is touched only on a change. Without a
    // stage the new ratio is just kept, and doInitialize applies it later.
    if (std::exchange(_aspectRatio, ratio) != ratio)
        applyAspectRatio();
}

void GenericView::applyAspectRatio()
{
    if (OVERRIDE_MANIFEST_ASPECT_RATIO && stage())
        stage()->setAspectRatio(_aspectRatio);
}

// Popups

GenericView::Popup GenericView::showPopup(const QString& text, PopupMessageType::Ref kind,
                                          const Plugin& plugin, bool closeOnTap)
{
    const auto popup = std::make_shared<LnFMessagePopup>();
    popup->setMessageText(text);
    popup->setMessageType(kind);
    if (plugin)
        popup->addPlugin(plugin);
    PopupManager::instance().showPopup(popup, *this, true, closeOnTap);
    return popup;
}

GenericView::Popup GenericView::showTransparentPopupWithPlugin(const Plugin& plugin, bool closeOnTap)
{
    return showPopup("", PopupMessageType::TRANSPARENT, plugin, closeOnTap);
}

GenericView::Popup GenericView::showEmptyPopupWithPlugin(const Plugin& plugin, bool closeOnTap)
{
    return showPopup("", PopupMessageType::EMPTY, plugin, closeOnTap);
}

void GenericView::showError(const QString& key)
{
    showWaitingPopup(false);
    showErrorPopup(localized(key));
}

void GenericView::showWaitingPopup(bool show)
{
    // This popup keeps the default closeOnTap of false, so a tap cannot end the waiting.
    if (show)
        showTransparentPopupWithPlugin(PopupManager::WAITING_POPUP_PLUGIN());
    else
        PopupManager::instance().closeWaitingPopup();
}

void GenericView::setPopupLayerActive(bool active)
{
    _popupLayerActive = active;
    // Disabling does not fade the content, as its disabledAlpha is 1; the dimming comes from the
    // overlay alone.
    _viewContentGroup->setEnabled(!active);
    _viewContentGroup->setMouseEnabled(!active);
    _viewContentGroup->setMouseChildren(!active);
    _viewContentGroup->setTabChildren(!active);
    _popupOverlayGroup->setVisible(active);
    scopeKeys();
}

/// The header and all else beside the screen would take Tab and the keys out of a popup.
void GenericView::scopeKeys()
{
    if (!stage())
        return;
    FocusManager& focus = stage()->focusManager();
    // The scope belongs to the stage, not to this screen. It is cleared only while it is this
    // screen's own overlay, so a scope set by someone else survives.
    if (_popupLayerActive)
        focus.setScope(_popupOverlayGroup.get());
    else if (focus.scope() == _popupOverlayGroup.get())
        focus.setScope(nullptr);
}

// The cut area

void GenericView::cutArea(XGroup& group, bool includePopups)
{
    // Must come first: it takes away an earlier mask from either layer, so that at most one is
    // masked, and it sets backgroundAlpha to 1, which would undo the 0 set below.
    clearCutArea();
    const auto mask = std::make_shared<CuttingRectMask>();
    mask->setCuttingRectGroup(group);
    // _genericGroup holds both the content and the overlay, while _viewContentMaskingGroup holds
    // the content only, so popups stay whole when that one is cut.
    XGroup& layer = includePopups ? *_genericGroup : *_viewContentMaskingGroup;
    layer.setMask(mask);
    layer.addElement(mask);
    viewLogger.info(includePopups ? "added cut area to all content including popups"
                                  : "added cut area to non-popup content");
    // The screen's own background lies outside the masked groups and would otherwise fill the
    // hole.
    setStyle("backgroundAlpha", 0);
}

void GenericView::clearCutArea()
{
    if (removeMask(*_genericGroup))
        viewLogger.info("removed cut area from all content including popups");
    if (removeMask(*_viewContentMaskingGroup))
        viewLogger.info("removed cut area from non-popup content");
    setStyle("backgroundAlpha", 1);
}

bool GenericView::removeMask(XGroup& layer)
{
    const auto mask = layer.mask();
    if (!mask)
        return false;
    // A mask of another kind is removed as well, only without this step.
    if (auto* cutting = dynamic_cast<CuttingRectMask*>(mask.get()))
        cutting->deinit();
    // cutArea tied the mask to the layer twice, as child and as mask, so both ties are undone. The
    // local pointer keeps it alive in between.
    layer.removeChild(mask.get());
    layer.setMask(nullptr);
    return true;
}

} // namespace sarvint
