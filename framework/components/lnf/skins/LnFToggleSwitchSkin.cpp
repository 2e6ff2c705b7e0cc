/*
 * Carries the host's styles over to the platform's switch: text styles go to the two labels,
 * measures in DP become pixels in the metrics, and one colour becomes the skin's chromeColor.
 * createChildren does this once and then listens for STYLE_CHANGE_EVENT_TYPE, which runs the same
 * pass again through updateComponent. Each pass writes only the styles that the host has, so it
 * can be repeated at will.
 */
#include "framework/components/lnf/skins/LnFToggleSwitchSkin.h"

#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/DPTwins.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "platform/ui/controls/Label.h"

namespace sarvint {
namespace {

constexpr double LABEL_SLACK = 4;

/// The names of the host's styles for one of the two texts.
struct TextStyles {
    // applyLabelStyles fills these by position, and all five have the same type, so a changed
    // order here would compile and mix up the styles.
    StyleName color, bold, fontSize, italic, underlined;
};

void applyTextStyles(const UIComponent& host, const TextStyles& names, Label& label)
{
    const auto copy = [&](StyleName from, StyleName to) {
        if (const Value value = host.getStyle(from); !value.isNull())
            label.setStyle(to, value);
    };
    // Tells three cases apart: a missing flag leaves the label alone, true writes `on`, and false
    // writes `off`, which also undoes an earlier true.
    const auto choose = [&](StyleName from, StyleName to, auto on, auto off) {
        if (const auto flag = host.style<std::optional<bool>>(from))
            label.setStyle(to, *flag ? on : off);
    };
    copy(names.color, "color");
    choose(names.bold, "fontWeight", FontWeight::Bold, FontWeight::Normal);
    copy(names.fontSize, "fontSize");
    choose(names.italic, "fontStyle", FontStyle::Italic, FontStyle::Normal);
    choose(names.underlined, "textDecoration", TextDecoration::Underline, TextDecoration::None);
}

} // namespace

LnFToggleSwitchSkin::LnFToggleSwitchSkin()
{
    selectedLabelDisplay().setText(localized(LocalizationKeys::LOC_ON));
    unselectedLabelDisplay().setText(localized(LocalizationKeys::LOC_OFF));
    setMinHeight(toPX(TOUCH_SIZE_DP));
}

void LnFToggleSwitchSkin::createChildren()
{
    ToggleSwitchSkin::createChildren();
    // The first pass picks up styles set before the skin was listening; later ones need the host's
    // event.
    updateComponent();
    if (UIComponent* host = hostComponent())
        host->addEventListener(STYLE_CHANGE_EVENT_TYPE, this, &LnFToggleSwitchSkin::updateComponent);
}

void LnFToggleSwitchSkin::updateComponent()
{
    applyComponentStyles();
    applyLabelStyles();
    // New font sizes, paddings or thumb measures can change the size that measure() gives.
    invalidateSize();
}

void LnFToggleSwitchSkin::applyLabelStyles()
{
    const UIComponent* host = hostComponent();
    if (!host)
        return;
    applyTextStyles(*host,
                    {STYLE_SELECTED_LABEL_COLOR, STYLE_SELECTED_LABEL_BOLD, STYLE_SELECTED_LABEL_FONT_SIZE,
                     STYLE_SELECTED_LABEL_ITALIC, STYLE_SELECTED_LABEL_UNDERLINED},
                    selectedLabelDisplay());
    applyTextStyles(*host,
                    {STYLE_UNSELECTED_LABEL_COLOR, STYLE_UNSELECTED_LABEL_BOLD,
                     STYLE_UNSELECTED_LABEL_FONT_SIZE, STYLE_UNSELECTED_LABEL_ITALIC,
                     STYLE_UNSELECTED_LABEL_UNDERLINED},
                    unselectedLabelDisplay());
}

void LnFToggleSwitchSkin::applyComponentStyles()
{
    // Pairs each style name with the member of Metrics that it fills, so a further measure in DP
    // needs only a line here.
    constexpr std::pair<StyleName, double Metrics::*> MEASURES[] = {
        {STYLE_INNER_PADDING_DP, &Metrics::innerPadding},
        {STYLE_OUTER_PADDING_DP, &Metrics::outerPadding},
        {STYLE_THUMB_HEIGHT_DP, &Metrics::thumbHeight},
        {STYLE_THUMB_WIDTH_DP, &Metrics::thumbWidth},
        {STYLE_CORNER_ELLIPSE_SIZE_DP, &Metrics::cornerEllipseSize},
        {STYLE_STROKE_WEIGHT_DP, &Metrics::strokeWeight},
    };
    const UIComponent* host = hostComponent();
    if (!host)
        return;
    // Starts from the present metrics, so a measure without a style keeps its value when the whole
    // set is written back.
    Metrics wanted = metrics();
    for (const auto& [name, measure] : MEASURES) {
        if (const auto dp = host->style<std::optional<double>>(name))
            wanted.*measure = toPX(*dp);
    }
    setMetrics(wanted);
    if (const Value chrome = host->getStyle(STYLE_THUMB_AND_UNSELECTED_BGR_COLOR); !chrome.isNull())
        setStyle("chromeColor", chrome);
}

QSizeF LnFToggleSwitchSkin::measure()
{
    // Only the width grows, by 4 pixels whatever the screen's density, as LABEL_SLACK does not
    // pass through toPX.
    return ToggleSwitchSkin::measure() + QSizeF(LABEL_SLACK, 0);
}

} // namespace sarvint
