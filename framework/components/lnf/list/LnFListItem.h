#pragma once

#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/xtension/Composite.h"
#include "framework/components/xtension/XImage.h"
#include "framework/components/xtension/XLabel.h"
#include "framework/components/xtension/XScroller.h"
#include "framework/components/xtension/layout/XLayouts.h"
#include "framework/logic/basics/Callback.h"
#include "framework/logic/basics/resources/Resource.h"
#include "platform/ui/controls/PressTracker.h"

namespace sarvint {

/// A row that shows the icon and the name of a resource, with its user's content at the right. It is empty
/// until it is given either.
class LnFListItem : public Composite<XGroup> {
    REFLECT(LnFListItem, "de.sarvint.components.lnf.list", XGroup)
public:
    /// A finger that travels further between press and release, in pixels, means to scroll.
    static double maxDownToUpDistToRaiseClick();
    static void setMaxDownToUpDistToRaiseClick(double distance);

    LnFListItem();

    const std::shared_ptr<XGroup>& lnfListItemContent() const { return _lnfListItemContent; }
    LnFXSimpleRect& bgrRect() const { return *_bgrRect; }
    /// The part that can be pressed.
    XGroup& iconAndTextGroup() const { return *_iconAndTextGroup; }
    XHorizontalLayout& iconAndTextGroupHLayout() const { return *_iconAndTextGroupHLayout; }
    XGroup& iconGroupWrapper() const { return *_iconGroupWrapper; }
    XGroup& iconAlignGroup() const { return *_iconAlignGroup; }
    XHorizontalLayout& iconAlignGroupHLayout() const { return *_iconAlignGroupHLayout; }
    XGroup& iconGroup() const { return *_iconGroup; }
    XImage& resourceIcon() const { return *_resourceIcon; }
    XScroller& textLabelScroller() const { return *_textLabelScroller; }
    XGroup& textLabelGroup() const { return *_textLabelGroup; }
    XVerticalLayout& textLabelGroupVLayout() const { return *_textLabelGroupVLayout; }
    XLabel& textLabel() const { return *_textLabel; }
    XGroup& additionalContent() const { return *_additionalContent; }

    /// Goes into `additionalContent`.
    void setContent(Elements content) override;

    const std::shared_ptr<GUIItemResource>& resource() const { return _resource; }
    int itemRendererIndex() const { return _itemRendererIndex; }
    /// Shows the resource, and stops listening to the one before.
    void onResourceDataChanged(std::shared_ptr<GUIItemResource> resource, int index);
    void onResourceRemovedFromGUI();
    /// Shows the text form of what is no resource. A resource that the row holds stays.
    void onNonResourcePropertyChanged(const Value& data, int index);

    /// It is given the resource and the index.
    void setClickCallBack(std::optional<Callback> callback) { _clickCallBack = std::move(callback); }
    // These two take effect with the next resource.
    void setListenResourceChanges(bool listen) { _listenResourceChanges = listen; }
    void setNativeIconColors(bool native) { _nativeIconColors = native; }
    bool nativeIconColors() const { return _nativeIconColors; }
    bool avoidScrollClicks() const { return _avoidScrollClicks; }
    void setAvoidScrollClicks(bool avoid) { _avoidScrollClicks = avoid; }
    /// -1 for no limit.
    double maxItemHeight() const { return _maxItemHeight; }
    void setMaxItemHeight(double height) { change("maxItemHeight", _maxItemHeight, height); }
    bool showResourceIcon() const { return _resourceIcon->visible(); }
    void setShowResourceIcon(bool show) { _resourceIcon->setVisible(show); }
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    virtual void setCacheAllAsBitmap(bool cache);

protected:
    static constexpr auto textScrollerInteractionMode = "touch";

    virtual void update();
    virtual void onSelectionChanged() {}

    /// What is no resource path shows no picture.
    void setIconSource(const Value& source);
    void setIconColor(Rgb color) { changeProperty("iconColor", _iconColor, color); }
    void setTextColor(Rgb color) { _textLabel->setStyle("color", color); }

    void commitProperties() override;

private:
    void buildParts();
    void stopListening();
    void onResourcePropertyChange(ResourceEvent& event);
    void tintIcon();
    void onPress(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onClick();
    void forgetPress() { _pressPoint = _releasePoint = std::nullopt; }

    std::shared_ptr<XGroup> _lnfListItemContent;
    std::shared_ptr<LnFXSimpleRect> _bgrRect;
    std::shared_ptr<XSimpleRect> _highlight;
    std::shared_ptr<XGroup> _iconAndTextGroup;
    std::shared_ptr<XHorizontalLayout> _iconAndTextGroupHLayout;
    std::shared_ptr<XGroup> _iconGroupWrapper;
    std::shared_ptr<XGroup> _iconAlignGroup;
    std::shared_ptr<XHorizontalLayout> _iconAlignGroupHLayout;
    std::shared_ptr<XGroup> _iconGroup;
    std::shared_ptr<XImage> _resourceIcon;
    std::shared_ptr<XScroller> _textLabelScroller;
    std::shared_ptr<XGroup> _textLabelGroup;
    std::shared_ptr<XVerticalLayout> _textLabelGroupVLayout;
    std::shared_ptr<XLabel> _textLabel;
    std::shared_ptr<XGroup> _additionalContent;

    std::shared_ptr<GUIItemResource> _resource;
    std::optional<Callback> _clickCallBack;
    std::optional<PressTracker> _press;
    std::optional<QPointF> _pressPoint;
    std::optional<QPointF> _releasePoint;
    int _instanceId;
    int _itemRendererIndex = -1;
    double _maxItemHeight = -1;
    Rgb _iconColor;
    bool _listenResourceChanges = true;
    bool _nativeIconColors = false;
    bool _avoidScrollClicks = true;
    bool _selected = false;
};

} // namespace sarvint
