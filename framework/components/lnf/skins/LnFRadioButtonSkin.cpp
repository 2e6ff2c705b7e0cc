/*
 * Paints a radio button's selector as discs on the skin's own graphics, beside a label that is its
 * only child. Colour and border notices from the button ask for a new display list, while a state
 * change draws at once; both end in drawSelector. The label gets its font size and line limit from
 * the skin's styles, once creation is complete and again at each style change.
 */
#include "framework/components/lnf/skins/LnFRadioButtonSkin.h"

#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXRadioButton.h"
#include "framework/components/lnf/skins/SkinSupport.h"

namespace sarvint {
namespace {

// Shared by the label and the discs, so that both fade alike.
constexpr double DISABLED_ALPHA = 0.5;

double selectorHeight()
{
    // Measured once from the normal font size, so a later change of the button's font size alters
    // the label but not the selector.
    static const double height = FontManager::getFontHeightForSize(FontManager::getNormalFontSize());
    return height;
}

} // namespace

LnFRadioButtonSkin::LnFRadioButtonSkin() : _selectorPadding(toPX(5))
{
    setMinWidth(toPX(TOUCH_SIZE_DP));
    setMinHeight(toPX(TOUCH_SIZE_DP));
    // The label's left edge leaves one padding before the selector and two after it: with a height
    // of 20 and a padding of 5 it lies at 20 + 15 = 35.
    setContent({
        make<LnFXLabel>(into(_label), asPart(this, "label"), with::verticalCenter(0),
                        with::left(selectorHeight() + 3 * _selectorPadding), with::right(_selectorPadding)),
    });
    reportTruncation(*_label, this, [this](bool truncated) {
        if (LnFXRadioButton* button = hostComponent())
            button->setStyle("isTruncated", truncated);
    });
    // The label's own configuration has just replaced its font size.
    addEventListener(CREATION_COMPLETE, this, &LnFRadioButtonSkin::updateLabel);
}

LnFXRadioButton* LnFRadioButtonSkin::hostComponent() const
{
    return host<LnFXRadioButton>();
}

void LnFRadioButtonSkin::hostAttached()
{
    // Null for a host of another class; then nothing is bound and drawSelector leaves the graphics
    // empty.
    LnFXRadioButton* button = hostComponent();
    if (!button)
        return;
    // The button looks for a part of another name, so the skin shows the label itself.
    button->bindProperty("label", this, [this] {
        if (const LnFXRadioButton* host = hostComponent())
            _label->setText(host->label());
    });
    for (const auto& notice :
         {BORDER_THICKNESS_CHANGED, BACKGROUND_COLOR_CHANGED, SELECTION_COLOR_CHANGED, BORDER_COLOR_CHANGED})
        button->addEventListener(notice, this, [this] { invalidateDisplayList(); });
}

void LnFRadioButtonSkin::styleChanged(StyleName name)
{
    ToggleButtonSkin::styleChanged(name);
    updateLabel();
}

void LnFRadioButtonSkin::updateLabel()
{
    _label->setStyle("fontSize", getStyle("fontSize"));
    _label->setMaxDisplayedLines(style<int>("maxDisplayedLines"));
}

void LnFRadioButtonSkin::stateChanged()
{
    _label->setAlpha(isInState("disabledStates") ? DISABLED_ALPHA : 1);
    drawSelector();
}

void LnFRadioButtonSkin::updateDisplayList(QSizeF size)
{
    ToggleButtonSkin::updateDisplayList(size);
    drawSelector();
}

void LnFRadioButtonSkin::drawSelector()
{
    // Needed before each drawing, since translucent discs would otherwise pile up and grow denser.
    graphics().clear();
    const LnFXRadioButton* button = hostComponent();
    if (!button)
        return;
    // A square, centred vertically: in a skin 60 high, a selector of 20 starts at 20.
    const QRectF selector(_selectorPadding, (height() - selectorHeight()) / 2, selectorHeight(),
                          selectorHeight());
    // A positive inset shrinks the disc and a negative one enlarges it: from a width of 20, an
    // inset of 2 leaves 16 and one of -5 gives 30.
    const auto disc = [&](double inset, StyleName color, double alpha) {
        graphics().fill(ellipsePath(selector.adjusted(inset, inset, -inset, -inset)),
                        toColor(button->style<Rgb>(color), alpha));
    };
    const double alpha = isInState("disabledStates") ? DISABLED_ALPHA : 1;
    const double border = toPX(button->style<double>("radioButtonBorderThickness"));

    graphics().fill(rectPath(bounds()), toColor(0, 0));
    // Painted from back to front: the halo of a pressed button first, then the border, then the
    // inner disc.
    if (isInState("downStates"))
        disc(-_selectorPadding, "radioButtonSelectionColor", 0.3);
    // This is a full disc, of which the inner one leaves only a ring uncovered. With a border of 0
    // the inner disc has the full size, so this one is left out.
    if (border > 0)
        disc(0, "radioButtonBorderColor", alpha);
    disc(border, isInState("selectedStates") ? "radioButtonSelectionColor" : "radioButtonBackgroundColor",
         alpha);
}

} // namespace sarvint
