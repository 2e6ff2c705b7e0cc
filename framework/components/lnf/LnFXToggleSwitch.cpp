/*
 * Maps the switch's keys to their effects and controls when its skin is told of a change. While a
 * configuration is being applied, _configurationApplied is false and changes of style stay silent;
 * the configurator's event then sets the flag and sends one notice. From there each change of
 * style sends its own, until a new configuration or deinitialization clears the flag.
 */
#include "framework/components/lnf/LnFXToggleSwitch.h"

namespace sarvint {

const ConfigurationKeys& LnFXToggleSwitch::CFG_KEYS()
{
    // SELECTED goes to a setter of the base class, because it is a state; the other keys become
    // styles.
    static const ConfigurationKeys keys{
        ConfigurationKeys::UnknownKey,
        {
            {CFG_KEY_SELECTED, PLAIN(setSelected)},
            {CFG_KEY_ACCENT_COLOR, toStyle<Rgb>("accentColor")},
            {CFG_KEY_SLIDE_DURATION, toStyle<double>("slideDuration")},
            {CFG_KEY_TEXT_SHADOW_ALPHA, toStyle<double>("textShadowAlpha")},
            {CFG_KEY_TEXT_SHADOW_COLOR, toStyle<Rgb>("textShadowColor")},
            {CFG_KEY_SELECTED_LABEL_COLOR, toStyle<Rgb>(Look::STYLE_SELECTED_LABEL_COLOR)},
            {CFG_KEY_SELECTED_LABEL_BOLD, toStyle<bool>(Look::STYLE_SELECTED_LABEL_BOLD)},
            {CFG_KEY_SELECTED_LABEL_UNDERLINED, toStyle<bool>(Look::STYLE_SELECTED_LABEL_UNDERLINED)},
            {CFG_KEY_SELECTED_LABEL_ITALIC, toStyle<bool>(Look::STYLE_SELECTED_LABEL_ITALIC)},
            {CFG_KEY_SELECTED_LABEL_FONT_SIZE, toStyle<double>(Look::STYLE_SELECTED_LABEL_FONT_SIZE)},
            {CFG_KEY_UNSELECTED_LABEL_COLOR, toStyle<Rgb>(Look::STYLE_UNSELECTED_LABEL_COLOR)},
            {CFG_KEY_UNSELECTED_LABEL_BOLD, toStyle<bool>(Look::STYLE_UNSELECTED_LABEL_BOLD)},
            {CFG_KEY_UNSELECTED_LABEL_UNDERLINED, toStyle<bool>(Look::STYLE_UNSELECTED_LABEL_UNDERLINED)},
            {CFG_KEY_UNSELECTED_LABEL_ITALIC, toStyle<bool>(Look::STYLE_UNSELECTED_LABEL_ITALIC)},
            {CFG_KEY_UNSELECTED_LABEL_FONT_SIZE, toStyle<double>(Look::STYLE_UNSELECTED_LABEL_FONT_SIZE)},
            {CFG_KEY_THUMB_WIDTH_DP, toStyle<double>(Look::STYLE_THUMB_WIDTH_DP)},
            {CFG_KEY_THUMB_HEIGHT_DP, toStyle<double>(Look::STYLE_THUMB_HEIGHT_DP)},
            {CFG_KEY_THUMB_AND_UNSELECTED_BACKGROUND_COLOR,
             toStyle<Rgb>(Look::STYLE_THUMB_AND_UNSELECTED_BGR_COLOR)},
            {CFG_KEY_INNER_PADDING_DP, toStyle<double>(Look::STYLE_INNER_PADDING_DP)},
            {CFG_KEY_OUTER_PADDING_DP, toStyle<double>(Look::STYLE_OUTER_PADDING_DP)},
            {CFG_KEY_CORNER_ELLIPSE_SIZE_DP, toStyle<double>(Look::STYLE_CORNER_ELLIPSE_SIZE_DP)},
            {CFG_KEY_STROKE_WEIGHT_DP, toStyle<double>(Look::STYLE_STROKE_WEIGHT_DP)},
            {CFG_KEY_ADDITIONAL_WIDTH_DP, toStyle<double>(Look::STYLE_ADDITIONAL_WIDTH_DP)},
        },
    };
    return keys;
}

LnFXToggleSwitch::LnFXToggleSwitch() : Configurable(CFG_KEYS())
{
    setSkinClass<Look>();
    configurator().addEventListener(LnFGUIConfigurator::EVENT_TYPE_GUI_CONFIGURATION_APPLIED, this, [this] {
        // Set before the event goes out, so that a style changed by a listener is announced too.
        _configurationApplied = true;
        dispatchEvent(Look::STYLE_CHANGE_EVENT_TYPE);
    });
}

bool LnFXToggleSwitch::doDeinitialize()
{
    // Cleared first, so style changes during the teardown send nothing.
    _configurationApplied = false;
    return Configurable::doDeinitialize();
}

void LnFXToggleSwitch::setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration)
{
    // Must come before the base call, which may already change styles: a configuration with five
    // style keys gives one event at its end, not six.
    _configurationApplied = false;
    Configurable::setGuiConfiguration(configuration);
}

void LnFXToggleSwitch::styleChanged(StyleName name)
{
    Configurable::styleChanged(name);
    // Holds back styles set before the first configuration has been applied, too.
    if (_configurationApplied)
        dispatchEvent(Look::STYLE_CHANGE_EVENT_TYPE);
}

} // namespace sarvint
