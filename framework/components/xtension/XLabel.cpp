/*
 * Gives a label its starting font size, an optional shadow and its own truncation text, and
 * reports a changed line count after the display is updated.
 */
#include "framework/components/xtension/XLabel.h"

#include "framework/components/xtension/filter/XFilters.h"

namespace sarvint {

XLabel::XLabel()
{
    setStyle("fontSize", FontManager::getNormalFontSize());
}

void XLabel::setShadowEnabled(bool enabled)
{
    // One filter object serves all labels, so altering it for one would alter it for the others.
    static const auto shadow = std::make_shared<XDropShadowFilter>(
        DropShadow{.distance = 1, .angle = 270, .alpha = 0.4, .blurX = 0, .blurY = 0});
    setFilters(enabled ? Filters{shadow} : Filters());
}

QString XLabel::truncationIndicator() const
{
    return _truncationIndicator.value_or(Label::truncationIndicator());
}

void XLabel::setTruncationIndicator(std::optional<QString> indicator)
{
    if (indicator && indicator->isEmpty())
        indicator = " ";
    if (std::exchange(_truncationIndicator, indicator) != indicator)
        invalidateTextLines();
}

void XLabel::updateDisplayList(QSizeF size)
{
    Label::updateDisplayList(size);
    // Compared after the base has updated the text, since numLines may change there.
    changeProperty("numLines", _announcedLines, numLines());
}

} // namespace sarvint
