/*
 * Builds and paints the default look of a button. createChildren makes the icon and label,
 * styleChanged feeds the icon its source, and a change of state leads to updateDisplayList, which
 * redraws the plate. The last two rely on _icon, so a subclass that builds its own children
 * without it gets neither.
 */
#include "platform/ui/controls/Button.h"

#include "platform/ui/controls/Image.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/core/Build.h"

#include <cmath>

namespace platform {

ButtonSkin::ButtonSkin() : _iconGroupPadding(QMarginsF(12, 6, 12, 6) * densityPixels(1))
{
    setMinWidth(std::round(densityPixels(48)));
    setMinHeight(minWidth());
    setStates({
        {"up"},
        {"over"},
        {"down"},
        {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.5)}},
    });
}

double ButtonSkin::gap() const
{
    return style("gap", std::round(densityPixels(6)));
}

void ButtonSkin::createChildren()
{
    // The padding is read as the children are built, rounded to whole units, so a later
    // setIconGroupPadding does not reach a group that already exists.
    const QMargins padding = _iconGroupPadding.toMargins();
    setContent({
        make<HGroup>(with::left(padding.left()), with::right(padding.right()), with::top(padding.top()),
                     with::bottom(padding.bottom()), with::gap(gap()),
                     with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<Image>(into(_icon), asPart(this, "iconDisplay")),
                make<Label>(asPart(this, "labelDisplay"), with::fillWidth, with::maxDisplayedLines(1),
                            with::style("textAlign", TextAlign::Center)),
            }),
    });
}

void ButtonSkin::styleChanged(StyleName name)
{
    Skin::styleChanged(name);
    // An empty name is treated as if "icon" had changed too.
    if (_icon && (name.empty() || name == "icon")) {
        _icon->setSource(style<std::optional<QString>>("icon"));
        _icon->setPresent(_icon->source().has_value());
    }
}

void ButtonSkin::updateDisplayList(QSizeF size)
{
    Skin::updateDisplayList(size);
    if (!_icon)
        return;
    // QColor::darker takes a percentage: 100 keeps the colour, 125 divides its brightness by 1.25.
    const int darkness = isInState("down") ? 125 : isInState("over") ? 108 : 100;
    graphics().clear();
    graphics().fill(rectPath({{}, size}, CornerRadii::all(densityPixels(4))),
                    toColor(style<Rgb>("chromeColor", 0xDDDDDD)).darker(darkness));
}

} // namespace platform
