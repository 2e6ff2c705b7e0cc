/*
 * Shows the selected item and an open button for as long as the skin lives, and adds a pop-up only
 * in the "open" state. The host drives it: its state makes or frees the pop-up, and its
 * VALUE_COMMIT refreshes the item shown. Input goes the other way, as a press on the item opens or
 * closes the host's list and a chosen row sets its index. Pop-up parts are found by name, so a
 * null part means that the list is closed.
 */
#include "framework/components/lnf/skins/LnFXComboBoxSkin.h"

#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/skins/LnFXButtonSkin.h"
#include "framework/components/xtension/XButton.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/configuration/ResourceAccess.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/ui/containers/PopUpAnchor.h"
#include "platform/ui/containers/Scroller.h"
#include "platform/ui/primitives/RectangularDropShadow.h"

namespace sarvint {
namespace {

// Used for the item's frame, the open button and the pop-up alike, so that their lines match.
constexpr int BORDER_WEIGHT_DP = 1;

} // namespace

LnFXComboBoxSkin::LnFXComboBoxSkin()
{
    // The item's group has mouseChildren off, so a press on the rendered item counts as one on the
    // group and reaches its handler. The item is drawn by a DataGroup over a collection of at most
    // one element, which lets it use the list's own item renderer. _popUpGroup comes last and so
    // lies on top.
    setContent({
        make<XHGroup>(asPart(this, "textAndButtonGroup"), with::fill, with::minHeightDP(ROW_HEIGHT_DP))
            .holding({
                make<Group>(
                    with::fill, with::mouseChildren(false),
                    on(MouseEvent::MOUSE_DOWN, this, &LnFXComboBoxSkin::textAndButtonGroup_mouseDownHandler))
                    .holding({
                        make<LnFXSimpleRect>(asPart(this, "labelBackground"), with::fill,
                                             with::showBorder(true), with::borderWeightDP(BORDER_WEIGHT_DP)),
                        make<DataGroup>(into(_selectedElementRenderer),
                                        asPart(this, "selectedElementRenderer"), with::fillWidth,
                                        with::verticalCenter(0), with::layout(_selectedElementLayout),
                                        with::dataProvider(_selectedElement)),
                    }),
                make<XButton>(into(_openButton), asPart(this, "openButton"), with::widthDP(ROW_HEIGHT_DP),
                              with::fillHeight, with::style("skinClass", typeOf<LnFXButtonSkin>()),
                              with::style("icon", ResourceAccess::IMAGE_CHEVRON_DOWN),
                              on(CREATION_COMPLETE, this, &LnFXComboBoxSkin::styleOpenButton)),
            }),
        make<Group>(into(_popUpGroup), with::fill),
    });
    // Only "disabled" changes a property here, halving the alpha; what "open" does is in
    // stateChanged.
    setStates({
        {"normal"},
        {"open"},
        {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.5)}},
    });
    // Set on the button and not on its skin, because LnFXButtonSkin reads this style from its
    // host.
    addEventListener(CREATION_COMPLETE, this,
                     [this] { _openButton->setStyle("borderWeightDP", BORDER_WEIGHT_DP); });
}

// Expects that no pop-up exists, as stateChanged ensures; the new parts take over the names that
// destroyPopUp clears.
void LnFXComboBoxSkin::createPopUp()
{
    // The scroller is inset by the border's width in pixels, or the rows would cover the frame of
    // the rectangle behind them.
    const int border = toPX(BORDER_WEIGHT_DP);
    const auto rows = make<DataGroup>(asPart(this, "dataGroup"),
                                      on(ItemSelectedEvent::TYPE, this, &LnFXComboBoxSkin::handleSelect));
    const auto popUp = make<PopUpAnchor>(asPart(this, "popUp"), with::fill);
    popUp->setPopUp(make<Group>(asPart(this, "dropDown"))
                        .holding({
                            make<RectangularDropShadow>(asPart(this, "dropShadow"), with::fill),
                            make<LnFXSimpleRect>(asPart(this, "popupBackgroundRect"), with::fill,
                                                 with::borderWeightDP(BORDER_WEIGHT_DP)),
                            make<Scroller>(asPart(this, "scroller"), with::left(border), with::right(border),
                                           with::top(border), with::bottom(border), with::viewport(rows)),
                        }));
    _popUpGroup->addElementAt(popUp, 0);
    // Displayed only after the anchor has its content and its place in the group.
    popUp->setDisplayPopUp(true);
    // Brings on updateDisplayList, which gives the new shadow its visibility.
    invalidateDisplayList();
}

void LnFXComboBoxSkin::destroyPopUp()
{
    // Must come before the loop, which clears the "dataGroup" part that is looked up here. The
    // part has to exist, so call this only while there is a pop-up.
    part("dataGroup")->removeEventListeners(this);
    // Clearing "popUp" is also what tells stateChanged that nothing is left to free.
    for (const auto name :
         {"popUp", "dropDown", "dropShadow", "popupBackgroundRect", "scroller", "dataGroup"})
        setPart(name, nullptr);
    _popUpGroup->removeAllElements();
}

void LnFXComboBoxSkin::stateChanged()
{
    // An existing pop-up goes first whatever the new state is, so a switch from "open" to
    // "disabled" frees it, and entering "open" again starts with fresh parts.
    if (part("popUp"))
        destroyPopUp();
    if (isInState("open"))
        createPopUp();
}

void LnFXComboBoxSkin::hostAttached()
{
    XComboBox& box = *hostComponent();
    box.bindProperty("itemRenderer", this,
                     [this, &box] { _selectedElementRenderer->setItemRenderer(box.itemRenderer()); });
    box.addEventListener(ComboBox::VALUE_COMMIT, this, &LnFXComboBoxSkin::showSelection);
    // Shows a selection made before the listener was added, for which no event would come any
    // more.
    showSelection();
}

void LnFXComboBoxSkin::showSelection()
{
    const Value item = hostComponent()->selectedItem();
    // Replaces the contents and keeps the collection, since the DataGroup was given this very
    // object. No selection gives an empty list and so draws no item, rather than one for a null
    // value.
    _selectedElement->setSource(item.isNull() ? ValueList() : ValueList{item});
}

// Runs at the button's CREATION_COMPLETE, since the corner styles below need its skin to exist.
void LnFXComboBoxSkin::styleOpenButton()
{
    using Theme = BasicsColorTheme;
    _openButton->setStyle("iconColor", ColorProvider::getColor(Theme::COMBOBOX_OPENBUTTON_TEXT_COLOR));
    _openButton->setStyle("backgroundAlpha",
                          ColorProvider::getAlpha(Theme::COMBOBOX_OPENBUTTON_BACKGROUND_ALPHA));
    _openButton->setStyle("backgroundColor",
                          ColorProvider::getColor(Theme::COMBOBOX_OPENBUTTON_BACKGROUND_COLOR));
    _openButton->setStyle("borderAlpha", 1);
    // Taken from this skin's own style, and only at this moment.
    _openButton->setStyle("borderColor", getStyle("borderColor"));
    // The radii go to the button's skin, as LnFXButtonSkin reads them there and not from its host.
    // Zero makes the corners square.
    for (const auto corner :
         {"bottomLeftRadiusDP", "bottomRightRadiusDP", "topLeftRadiusDP", "topRightRadiusDP"})
        _openButton->skin()->setStyle(corner, 0);
}

void LnFXComboBoxSkin::textAndButtonGroup_mouseDownHandler(MouseEvent& event)
{
    event.consume();
    XComboBox& box = *hostComponent();
    box.isDropDownOpen() ? box.closeDropDown(false) : box.openDropDown();
}

// Only hands the index to the host; the item on display changes through showSelection, when the
// host reports VALUE_COMMIT.
void LnFXComboBoxSkin::handleSelect(ItemSelectedEvent& event)
{
    hostComponent()->setSelectedIndex(event.index());
    // Keeps the event from listeners further on, which have no more to do with a choice handled
    // here.
    event.stopImmediatePropagation();
}

void LnFXComboBoxSkin::styleChanged(StyleName name)
{
    Skin::styleChanged(name);
    // An empty name means that any style may have changed, paddings included. Setting all four
    // paddings in a row costs one update, as the flag waits for the next commitProperties.
    if (name.empty() || name.starts_with("padding")) {
        _paddingChanged = true;
        invalidateProperties();
    }
}

void LnFXComboBoxSkin::commitProperties()
{
    Skin::commitProperties();
    // Reads the flag and clears it in one step, so commits for other reasons pass by the paddings.
    if (!std::exchange(_paddingChanged, false))
        return;
    // Each padding goes to two places under one name: as a style to the item's group and through
    // the setter to its layout.
    for (const auto& [name, setPadding] : {std::pair{"paddingLeft", &BoxLayout::setPaddingLeft},
                                           {"paddingTop", &BoxLayout::setPaddingTop},
                                           {"paddingRight", &BoxLayout::setPaddingRight},
                                           {"paddingBottom", &BoxLayout::setPaddingBottom}}) {
        _selectedElementRenderer->setStyle(name, getStyle(name));
        std::invoke(setPadding, _selectedElementLayout, style<double>(name));
    }
}

QSizeF LnFXComboBoxSkin::measure()
{
    // A wish and no minimum: in a narrower box the item gives way, and the button keeps its place.
    return Skin::measure().expandedTo(QSizeF(toPX(3 * ROW_HEIGHT_DP), 0));
}

void LnFXComboBoxSkin::updateDisplayList(QSizeF size)
{
    // The shadow exists only while the list is open, so the part is null at other times.
    if (UIComponent* shadow = part("dropShadow"))
        shadow->setVisible(style("dropShadowVisible", true));
    Skin::updateDisplayList(size);
}

} // namespace sarvint
