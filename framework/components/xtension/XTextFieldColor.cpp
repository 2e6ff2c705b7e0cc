/*
 * Recolours a text field by having it draw in red, black and white and mapping these to the
 * theme's colours with a matrix. The theme is read once, at construction, and `apply` builds the
 * matrix from the colours held at that time.
 */
#include "framework/components/xtension/XTextFieldColor.h"

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/ui/text/TextField.h"

namespace sarvint {
namespace {

constexpr Rgb TEXT_KEY = 0xFF0000;
// An unfocused selection has the same key as a focused one, so both end up in the same colour.
constexpr SelectionColors SELECTION_KEYS{
    .text = 0x000000, .background = 0xFFFFFF, .inactiveBackground = 0xFFFFFF};

} // namespace

XTextFieldColor::XTextFieldColor()
    : _textColor(ColorProvider::getColor(BasicsColorTheme::LABEL_TEXT_COLOR)),
      _selectionBackground(ColorProvider::getColor(BasicsColorTheme::TEXT_SELECTION_BACKGROUND_COLOR)),
      _selectionForeground(ColorProvider::getColor(BasicsColorTheme::TEXT_SELECTION_FOREGROUND_COLOR))
{
}

void XTextFieldColor::apply(TextField& field) const
{
    // Black is the selected text; red leads from there to the plain text, and green on to the selection.
    const auto row = [this](int (*channel)(QRgb)) -> ColorMatrix::value_type {
        const double text = channel(_textColor);
        const double background = channel(_selectionBackground);
        const double foreground = channel(_selectionForeground);
        // For a channel with text 51, background 204 and foreground 255, the factors are -0.8 and
        // 0.6 and the offset is 255. Black gives 255, red gives 255 - 204 = 51, and white gives 51
        // + 153 = 204. Blends at smoothed edges fall in between.
        return {(text - foreground) / 255, (background - text) / 255, 0, 0, foreground};
    };
    // The last row passes alpha through unchanged.
    const ColorMatrix matrix{row(qRed), row(qGreen), row(qBlue), {0, 0, 0, 1, 0}};

    field.setTextColor(TEXT_KEY);
    field.setSelectionColors(SELECTION_KEYS);
    field.setFilters({std::make_shared<ColorMatrixFilter>(matrix)});
}

} // namespace sarvint
