/*
 * Draws the box of a TextInput and places the input's own field in it. hostAttached takes the
 * field over once; after that, each display update redraws the box for the current state, passes
 * the styles to the field and stretches it over the whole skin. The field's side padding keeps the
 * text off the border.
 */
#include "platform/ui/text/TextInputSkin.h"

#include "platform/runtime/core/Error.h"
#include "platform/ui/text/TextInput.h"

namespace platform {
namespace {

constexpr double WIDTH = 200;
constexpr double HEIGHT = 48;
constexpr double SIDE_PADDING = 11;
constexpr double CORNER_RADIUS = 5;
constexpr double BORDER_WEIGHT = 1;
constexpr double FOCUSED_BORDER_WEIGHT = 2;
/// Font sizes that the box is high, once the font has outgrown the usual height.
constexpr double HEIGHT_IN_EMS = 2;
constexpr Rgb BORDER_COLOR = 0x8C959F;

double wholePixels(double units)
{
    // At least 1, so that a thin border does not round to nothing on a display of low density.
    return std::max(1.0, std::round(densityPixels(units)));
}

Rgb readableOn(Rgb background)
{
    // qGray weighs green most and blue least: pure blue gives 39 and gets white text, yellow gives
    // 215 and gets black.
    return qGray(background) < 140 ? 0xFFFFFF : 0x000000;
}

} // namespace

TextInputSkin::TextInputSkin()
{
    setStates(
        {{"normal"}, {"focused"}, {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.45)}}});
}

void TextInputSkin::hostAttached()
{
    const auto* input = host<TextInput>();
    if (!input)
        throw TypeError("A text input's skin fits no other control.");
    _field = input->textField();
    _field->setSidePadding(wholePixels(SIDE_PADDING));
    addChild(_field);
}

QSizeF TextInputSkin::measure()
{
    return {wholePixels(WIDTH),
            std::max(wholePixels(HEIGHT), std::ceil(HEIGHT_IN_EMS * style<double>("fontSize")))};
}

void TextInputSkin::updateDisplayList(QSizeF size)
{
    drawBox();
    styleField();
    _field->setActualSize(size);
}

void TextInputSkin::drawBox()
{
    const bool focused = isInState("focused");
    const double weight = wholePixels(focused ? FOCUSED_BORDER_WEIGHT : BORDER_WEIGHT);
    // A pen paints half its weight on either side of the path. Moving the path inward by that half
    // keeps the border within the bounds, and the smaller radius keeps the outer corner as round
    // as intended: with weight 2 and radius 5, the path's radius is 4.
    const double inset = weight / 2;
    const Rgb border = focused ? style<Rgb>("focusColor") : style("borderColor", BORDER_COLOR);
    graphics().clear();
    graphics().draw(rectPath(bounds().adjusted(inset, inset, -inset, -inset),
                             CornerRadii::all(densityPixels(CORNER_RADIUS) - inset)),
                    toColor(style<Rgb>("contentBackgroundColor", 0xFFFFFF)), QPen(toColor(border), weight));
}

void TextInputSkin::styleField()
{
    const TextFormat format{.size = style<double>("fontSize"), .align = style("textAlign", TextAlign::Left)};
    // Both calls are needed: the default format serves later calls of setText, while the second
    // restyles a text that is already there.
    _field->setDefaultTextFormat(format);
    _field->setTextFormat(format);
    _field->setTextColor(style<Rgb>("color"));
    const Rgb selection = style("focusedTextSelectionColor", style<Rgb>("focusColor"));
    _field->setSelectionColors({.text = readableOn(selection),
                                .background = selection,
                                .inactiveBackground = style("inactiveTextSelectionColor", selection)});
}

} // namespace platform
