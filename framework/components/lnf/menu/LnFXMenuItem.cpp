/*
 * Builds a menu row with a square icon block and turns a configuration into its look.
 * setGuiConfiguration walks the keys of configurationKeys(), hands each value found to
 * applyGUICfgEntry and ends with update(). These three are virtual, so a subclass can add keys and
 * act once all entries are in. The layout of the icon block waits for PREINITIALIZE.
 */
#include "framework/components/lnf/menu/LnFXMenuItem.h"

#include "platform/runtime/core/Error.h"

namespace sarvint {

const QStringList& LnFXMenuItem::CFG_KEYS()
{
    static const QStringList keys{
        CFG_KEY_BACKGROUND_CFG,  CFG_KEY_TEXT_COLOR,     CFG_KEY_TEXT_COLOR_OVER,
        CFG_KEY_TEXT_COLOR_DOWN, CFG_KEY_TEXT_MAX_LINES, CFG_KEY_BACKGROUND_DRAW_DROP_SHADOW,
        CFG_KEY_ICON_SCALING,
    };
    return keys;
}

int LnFXMenuItem::DROP_SHADOW_STRENGTH_PX()
{
    // Converted once, at the first call, and kept from then on.
    static const int strength = toPX(4);
    return strength;
}

LnFXMenuItem::LnFXMenuItem()
{
    const double blur = DROP_SHADOW_STRENGTH_PX();
    // The shadow lies half its blur away: a blur of 4 pixels gives a distance of 2. The filter is
    // only prepared here and reaches the background when BACKGROUND_DRAW_DROP_SHADOW is true.
    _filter = std::make_shared<XDropShadowFilter>(DropShadow{.distance = blur / 2,
                                                             .angle = 90,
                                                             .alpha = 0.5,
                                                             .blurX = blur,
                                                             .blurY = blur,
                                                             .quality = QUALITY_MEDIUM});
    iconAlignGroupHLayout().setPaddingDP(9);
    // Without a limit a long name and the square would push each other ever larger.
    iconGroupWrapper().setMaxHeightDP(96);
    setContent({_dummy});
    addEventListener(PREINITIALIZE, this, &LnFXMenuItem::onPreinit);
}

void LnFXMenuItem::onPreinit()
{
    iconAndTextGroupHLayout().setGapDP(10);
    iconAndTextGroupHLayout().setPadding(0);
    resourceIcon().setAutoWidth(false);
    with::fillWidth(resourceIcon());
    with::fill(iconGroup());

    XGroup& block = iconGroupWrapper();
    // The capture refers to the component itself, not to the local name, so it stays valid in the
    // listener after this method has returned. Height leads and width follows: a block 96 high
    // becomes 96 wide.
    const auto keepSquare = [&block] { block.setWidth(block.height()); };
    keepSquare();
    block.addEventListener(HEIGHT_CHANGED, this, keepSquare);
    block.addElement(_iconCuttingRect);
    block.setMask(_iconCuttingRect);
}

void LnFXMenuItem::setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration)
{
    // Refused before any key is read, so a failed call leaves the row as it was.
    if (!configuration)
        throw TypeError("A menu row cannot take a null configuration.");
    for (const QString& key : configurationKeys()) {
        // A key without a value is passed over and keeps what an earlier configuration set, so
        // successive configurations add up. The result of applyGUICfgEntry is not looked at here.
        if (const Value value = configuration->getValueFor(key); !value.isNull())
            applyGUICfgEntry(key, value);
    }
    update();
}

bool LnFXMenuItem::applyGUICfgEntry(const QString& key, const Value& value)
{
    // Only the background raises for a value of the wrong kind; the other keys pass over it.
    const auto isScaleMode = [&](const char* word) { return value == word; };
    // Most branches test the key together with the value, so a text colour that is not a number
    // falls through to the end and gives false.
    if (key == CFG_KEY_BACKGROUND_CFG)
        applyBackground(value.as<std::shared_ptr<LnFGUICfg>>());
    else if (key == CFG_KEY_TEXT_COLOR && value.isNumber())
        setTextColor(value.as<Rgb>());
    else if (key == CFG_KEY_TEXT_MAX_LINES && value.isNumber())
        textLabel().setMaxDisplayedLines(value.as<int>());
    else if (key == CFG_KEY_BACKGROUND_DRAW_DROP_SHADOW && value.isBool())
        bgrRect().setFilters(value.as<bool>() ? Filters{_filter} : Filters());
    else if (key == CFG_KEY_ICON_SCALING && std::ranges::any_of(wordsOf(ScaleMode()), isScaleMode))
        resourceIcon().setScaleMode(value.as<ScaleMode>());
    else
        return false;
    return true;
}

void LnFXMenuItem::applyBackground(const std::shared_ptr<LnFGUICfg>& configuration)
{
    // The visible rectangle and the mask must take the same configuration, or the icon would be
    // cut to a shape other than the one behind it.
    bgrRect().setGuiConfiguration(configuration);
    _iconCuttingRect->setGuiConfiguration(configuration);
}

void LnFXMenuItem::setCacheAllAsBitmap(bool cache)
{
    // The mask is cached even when the argument is false; the other parts follow the argument.
    _iconCuttingRect->setCacheAsBitmap(true);
    _dummy->setCacheAsBitmap(cache);
    LnFListItem::setCacheAllAsBitmap(cache);
}

} // namespace sarvint
