/*
 * Holds a toggle's on/off value, names the skin state for it, and gives toggle skins their shading
 * and drawing. A click goes through choose(), which calls the virtual setSelected() and then sends
 * CHANGE; a direct setSelected() sends none. A change of value invalidates the skin state, and the
 * skin redraws by its state groups.
 */
#include "platform/ui/controls/ToggleButtonBase.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/core/Build.h"

#include <cmath>

namespace platform {

void ToggleButtonBase::setSelected(bool selected)
{
    // What is bound to "selected" may release this button during changeProperty(), and the button
    // is still needed afterwards.
    const auto guard = keepAlive();
    if (changeProperty("selected", _selected, selected))
        invalidateSkinState();
}

void ToggleButtonBase::choose(bool selected)
{
    if (selected == _selected)
        return;
    setSelected(selected);
    if (selected == _selected) // a subclass may have declined
        dispatchEvent(Event::CHANGE);
}

std::string_view ToggleButtonBase::currentSkinState() const
{
    // Indexed by interaction(), so the order must match its values: 2 gives "downAndSelected".
    constexpr std::array STATES{"upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"};
    return _selected ? STATES[std::size_t(interaction())] : ButtonBase::currentSkinState();
}

ToggleButtonSkin::ToggleButtonSkin()
{
    setMinHeight(std::round(densityPixels(48)));
    setStates({
        {"up", {"notSelected", "enabledStates"}},
        {"over", {"notSelected", "overStates", "enabledStates"}},
        {"down", {"notSelected", "downStates", "enabledStates"}},
        {"disabled", {"notSelected", "disabledStates"}},
        {"upAndSelected", {"selectedStates", "enabledStates"}},
        {"overAndSelected", {"selectedStates", "overStates", "enabledStates"}},
        {"downAndSelected", {"selectedStates", "downStates", "enabledStates"}},
        {"disabledAndSelected", {"selectedStates", "disabledStates"}},
    });
}

QColor ToggleButtonSkin::shaded(Rgb color) const
{
    // A press is tested before a hover. Qt's darker(100) leaves a colour as it is, and 130 divides
    // its brightness by 1.3.
    return toColor(color).darker(isInState("downStates") ? 130 : isInState("overStates") ? 108 : 100);
}

SelectorSkin::SelectorSkin()
{
    setContent({
        make<Label>(asPart(this, "labelDisplay"), with::left(std::round(densityPixels(34))), with::right(0),
                    with::verticalCenter(0)),
    });
}

void SelectorSkin::updateDisplayList(QSizeF size)
{
    ToggleButtonSkin::updateDisplayList(size);
    // Centred 14 units from the left: at 160 dpi the 20-unit box spans 4 to 24 and the 10-unit
    // mark 9 to 19, left of the label at 34.
    const auto square = [&](double units) {
        const double side = densityPixels(units);
        return QRectF(densityPixels(14) - side / 2, (size.height() - side) / 2, side, side);
    };
    const QColor ink = toColor(style<Rgb>("color"));
    setAlpha(isInState("disabledStates") ? 0.5 : 1);
    graphics().clear();
    graphics().draw(outline(square(20)), shaded(style<Rgb>("chromeColor", 0xFFFFFF)),
                    QPen(ink, densityPixels(2)));
    if (isInState("selectedStates"))
        graphics().fill(outline(square(10)), ink);
}

} // namespace platform
