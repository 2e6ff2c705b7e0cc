/*
 * Shows a text button as a rectangle behind a centred label, both styled from the button. A style
 * change only invalidates; commitProperties then brings rectangle and label up to date together.
 * Leaving the stage resets the state and marks the rectangle, which is reinitialized when the skin
 * returns.
 */
#include "framework/components/lnf/skins/LnFTextButtonSkin.h"

#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XLabel.h"

namespace sarvint {

LnFTextButtonSkin::LnFTextButtonSkin()
{
    with::fill(*this);
    setMinWidth(toPX(TOUCH_SIZE_DP));
    setMinHeight(toPX(TOUCH_SIZE_DP));
    setContent({
        make<LnFXSimpleRect>(into(_bgrRect), with::fill),
        make<XHGroup>(into(_labelGroup), with::fill, with::paddingLeftDP(12), with::paddingRightDP(12),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<XLabel>(into(_labelDisplay), asPart(this, "labelDisplay"), with::fillWidth,
                             with::style("textAlign", TextAlign::Center)),
            }),
    });
    // Only the disabled state overrides a property. The pressed look comes from updateRectangle
    // and updateLabel instead.
    setStates({
        {"up"},
        {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.6)}},
        {"down"},
        {"over"},
    });
    addEventListener(ADDED_TO_STAGE, this, &LnFTextButtonSkin::onAddedToStage);
    addEventListener(REMOVED_FROM_STAGE, this, &LnFTextButtonSkin::onRemovedFromStage);
}

void LnFTextButtonSkin::styleChanged(StyleName name)
{
    Skin::styleChanged(name);
    invalidateProperties();
}

void LnFTextButtonSkin::commitProperties()
{
    Skin::commitProperties();
    updateRectangle();
    updateLabel();
}

void LnFTextButtonSkin::updateRectangle()
{
    // Where the button has no such style the rectangle keeps to its own configuration.
    const auto pass = [this]<class Kind>(StyleName name, void (LnFXSimpleRect::*setter)(Kind)) {
        // An absent style gives an empty optional, and the setter is then not called.
        if (const auto value = style<std::optional<Kind>>(name))
            std::invoke(setter, _bgrRect, *value);
    };
    // The value type is deduced from the setter, so each style is read as the type that its setter
    // takes.
    pass("borderColor", &LnFXSimpleRect::setBorderColor);
    pass("showBorder", &LnFXSimpleRect::setShowBorder);
    pass("bottomLeftRadiusDP", &LnFXSimpleRect::setBottomLeftRadiusDP);
    pass("bottomRightRadiusDP", &LnFXSimpleRect::setBottomRightRadiusDP);
    pass("topRightRadiusDP", &LnFXSimpleRect::setTopRightRadiusDP);
    pass("topLeftRadiusDP", &LnFXSimpleRect::setTopLeftRadiusDP);

    // Kept apart from the calls above because the colour must be shaded for the state before it is
    // set.
    if (const auto fill = style<std::optional<Rgb>>("backgroundColor"))
        _bgrRect->setBgrColor(shadedForState(*this, *fill));
}

void LnFTextButtonSkin::updateLabel()
{
    _labelDisplay->setStyle("color", getStyle("color"));
    _labelDisplay->setStyle("fontSize", getStyle("fontSize"));
    // The -1 stands in where the style is absent.
    _labelDisplay->setMaxDisplayedLines(style("maxDisplayedLines", -1));

    // What the top padding gains the bottom one loses, so the label sinks without changing the
    // height: if 1 dp is 1 pixel, 6 and 6 become 7 and 5.
    const int sunk = isInState("down") ? toPX(1) : 0;
    _labelGroup->setPaddingTop(toPX(6) + sunk);
    _labelGroup->setPaddingBottom(toPX(6) - sunk);
}

void LnFTextButtonSkin::onAddedToStage()
{
    // Reads and clears the mark in one step, so one removal leads to one reinitialization.
    if (std::exchange(_needsReInitialization, false))
        _bgrRect->doReinitialize();
}

void LnFTextButtonSkin::onRemovedFromStage()
{
    _needsReInitialization = true;
    // A button taken away while pressed must not come back looking pressed.
    setCurrentState("up");
}

} // namespace sarvint
