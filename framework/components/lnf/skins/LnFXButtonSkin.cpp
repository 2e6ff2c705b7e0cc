/*
 * Builds the button's layers once in the constructor and from then on only adjusts them. Styles
 * arrive in styleChanged, which walks a table of rules, each naming a style, the object to read it
 * from and what to do with the value. The background colour stands outside the table, because
 * updateBackground must mix it with the button's state and so also runs on each state change.
 * updateContent comes last, since a style may have shown or hidden the icon.
 */
#include "framework/components/lnf/skins/LnFXButtonSkin.h"

#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XImage.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/logic/basics/ColorUtils.h"

namespace sarvint {
namespace {

constexpr double MIN_SIZE = 21;
constexpr double ICON_PADDING = 5;
constexpr int ICON_HEIGHT_DP = 24;

// Makes a rule's action from a setter of the rectangle. Kind is deduced from the setter's
// parameter, so the value is converted to just that type. A null value leaves the rectangle as it
// is, so clearing such a style does not bring back an earlier look.
template<class Kind, class Rect>
auto toRect(void (Rect::*setter)(Kind))
{
    return [setter](LnFXButtonSkin& skin, const Value& value) {
        if (!value.isNull())
            (skin.bgrRect().*setter)(value.as<Kind>());
    };
}

void showPicture(XImage& image, const Value& source)
{
    // A null source both empties the image and takes it out of view, so clearing the style removes
    // the picture.
    image.setSource(source.as<std::optional<QString>>());
    image.setPresent(!source.isNull());
}

/// In the opposite of the theme's colour for a button's text.
Filters labelGlow()
{
    // Each channel is taken from 255, so a text colour of 0x3366CC gives a glow of 0xCC9933. The
    // theme is asked at each call, and the filter keeps the colour it was made with.
    const auto [r, g, b] = ColorUtils::hexToRgb(ColorProvider::getColor(BasicsColorTheme::BUTTON_TEXT_COLOR));
    return {std::make_shared<GlowFilter>(Glow{.color = ColorUtils::rgbToHex(255 - r, 255 - g, 255 - b),
                                              .blurX = 2,
                                              .blurY = 2,
                                              .strength = 10,
                                              .quality = QUALITY_MEDIUM})};
}

struct StyleRule {
    StyleName name;
    // Decides whose getStyle is asked. For OfSkin it is the skin's own, so a value set directly on
    // the skin counts, as with the corner radii that LnFXComboBoxSkin sets.
    enum { OfHost, OfSkin } owner;
    std::function<void(LnFXButtonSkin&, const Value&)> apply;
};

const std::vector<StyleRule>& styleRules()
{
    using Rect = LnFXSimpleRect;
    using Skin = LnFXButtonSkin;
    constexpr auto HOST = StyleRule::OfHost;
    constexpr auto SKIN = StyleRule::OfSkin;
    // Built at the first call and shared by all skins of this class, which is why the actions get
    // the skin as an argument and capture none. The rules run in this order, so in a full pass
    // "borderWeight" is applied after "borderWeightDP".
    static const std::vector<StyleRule> rules{
        {"bottomLeftRadiusDP", SKIN, toRect(&Rect::setBottomLeftRadiusDP)},
        {"topLeftRadiusDP", SKIN, toRect(&Rect::setTopLeftRadiusDP)},
        {"bottomRightRadiusDP", SKIN, toRect(&Rect::setBottomRightRadiusDP)},
        {"topRightRadiusDP", SKIN, toRect(&Rect::setTopRightRadiusDP)},
        {"borderWeightDP", HOST, toRect(&Rect::setBorderWeightDP)},
        {"borderWeight", HOST, toRect(&Rect::setBorderWeight)},
        {"backgroundAlpha", HOST, toRect(&Rect::setBgrAlpha)},
        {"borderColor", HOST, toRect(&Rect::setBorderColor)},
        {"borderAlpha", HOST, toRect(&Rect::setBorderAlpha)},
        {"icon", HOST, [](Skin& skin, const Value& source) { showPicture(skin.iconDisplay(), source); }},
        {"backgroundImage", HOST,
         [](Skin& skin, const Value& source) { showPicture(skin.bgrImage(), source); }},
        {"showGlow", HOST,
         [](Skin& skin, const Value& show) {
             // A style set back to null counts as false and removes the glow.
             skin.labelDisplay().setFilters(show.valueOr(false) ? labelGlow() : Filters());
         }},
        {"iconColor", SKIN,
         [](Skin& skin, const Value& color) { skin.iconDisplay().setColor(color.valueOr<Rgb>(0)); }},
        {"fontSize", SKIN,
         [](Skin& skin, const Value& size) { skin.labelDisplay().setStyle("fontSize", size); }},
    };
    return rules;
}

} // namespace

LnFXButtonSkin::LnFXButtonSkin()
{
    setMinWidth(MIN_SIZE);
    setMinHeight(MIN_SIZE);
    setIconGroupPadding({ICON_PADDING, ICON_PADDING, ICON_PADDING, ICON_PADDING});
    // Later children lie over earlier ones: the rectangle, then the background image, then the
    // icon and label. Both images start as not present and wait for a source.
    setContent({
        make<LnFXSimpleRect>(into(_bgrRect), with::fill),
        make<XHGroup>(with::fill)
            .holding({
                make<XImage>(into(_bgrImage), with::fill, with::present(false)),
            }),
        make<XHGroup>(into(_content), with::fill, with::horizontalAlign(HorizontalAlign::Center),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<XHGroup>(into(_iconGroup), with::padding(ICON_PADDING))
                    .holding({
                        make<XImage>(into(_icon), asPart(this, "iconDisplay"), with::heightDP(ICON_HEIGHT_DP),
                                     with::present(false)),
                    }),
                make<LnFXLabel>(into(_label), asPart(this, "labelDisplay"), with::fillWidth,
                                with::textAlign(TextAlign::Center), with::paddingLeftDP(6),
                                with::paddingRightDP(6)),
            }),
    });
    // The label's own configuration has just replaced its font size and its filters.
    addEventListener(CREATION_COMPLETE, this, [this] { styleChanged({}); });
}

void LnFXButtonSkin::hostAttached()
{
    // Applies the styles that the host already has; the binding then lets a new label text reach
    // updateContent, which no style change would announce.
    styleChanged({});
    _label->bindProperty("text", this, [this] { updateContent(); });
}

// An empty name stands for all styles, any other for just that one.
void LnFXButtonSkin::styleChanged(StyleName name)
{
    const UIComponent* host = hostComponent();
    if (!host)
        return;
    for (const StyleRule& rule : styleRules()) {
        if (!name.empty() && name != rule.name)
            continue;
        const Value value = (rule.owner == StyleRule::OfHost ? host : this)->getStyle(rule.name);
        // In a full pass a missing style is skipped, so the parts keep what they were configured
        // with. A style changed by name is applied even when null, so that clearing "icon", for
        // example, hides the picture.
        if (!name.empty() || !value.isNull())
            rule.apply(*this, value);
    }
    if (name.empty() || name == "backgroundColor")
        updateBackground();
    updateContent();
}

// Shades from the resting colour each time and not from what the rectangle shows, or repeated
// presses would grow darker and darker.
void LnFXButtonSkin::updateBackground()
{
    const UIComponent* host = hostComponent();
    if (!host)
        return;
    auto fill = host->style<std::optional<Rgb>>("backgroundColor");
    // Where the button has no colour, a press shades the one that the rectangle's configuration gave it.
    if (!fill && !_restingFill && shadedForState(*this, _bgrRect->bgrColor()) != _bgrRect->bgrColor())
        _restingFill = _bgrRect->bgrColor();
    // With neither a style nor a kept colour the rectangle is left untouched. Once a colour has
    // been kept, going back to the resting state writes it back unshaded.
    if (const auto base = fill ? fill : _restingFill)
        _bgrRect->setBgrColor(shadedForState(*this, *base));
}

void LnFXButtonSkin::updateContent()
{
    const bool hasLabel = !_label->text().isEmpty();
    // The icon's surrounding group goes with it, so its padding takes no room beside a lone label.
    _iconGroup->setPresent(_icon->includeInLayout());
    _label->setPresent(hasLabel);
    // A gap makes sense only between two things, so a button without text drops it.
    _content->setGap(hasLabel ? gap() : 0);
}

// The four paddings are stored in _content alone; these methods just pass them on, so they move
// the icon and label but neither the rectangle nor the background image.
double LnFXButtonSkin::paddingLeft() const
{
    return _content->paddingLeft();
}

void LnFXButtonSkin::setPaddingLeft(double padding)
{
    _content->setPaddingLeft(padding);
}

double LnFXButtonSkin::paddingRight() const
{
    return _content->paddingRight();
}

void LnFXButtonSkin::setPaddingRight(double padding)
{
    _content->setPaddingRight(padding);
}

double LnFXButtonSkin::paddingTop() const
{
    return _content->paddingTop();
}

void LnFXButtonSkin::setPaddingTop(double padding)
{
    _content->setPaddingTop(padding);
}

double LnFXButtonSkin::paddingBottom() const
{
    return _content->paddingBottom();
}

void LnFXButtonSkin::setPaddingBottom(double padding)
{
    _content->setPaddingBottom(padding);
}

} // namespace sarvint
