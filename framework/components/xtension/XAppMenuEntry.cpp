/*
 * Lays out an icon and a text over a highlight, and derives their look from the stored properties,
 * the enabled state and the press. All of that happens in commitProperties(), which a change of
 * the press requests through invalidateProperties(). The optional glow is separate and follows the
 * mouse events directly.
 */
#include "framework/components/xtension/XAppMenuEntry.h"

namespace sarvint {

XAppMenuEntry::XAppMenuEntry()
{
    setMinHeightDP(52);
    setStyle("disabledAlpha", 1); // it has a colour for that
    // The highlight comes first so that it lies behind the icon and the text.
    setContent({
        make<XSimpleRect>(into(_highlight), with::fill),
        make<XVGroup>(with::fill, with::paddingDP(8), with::paddingLeftDP(16), with::paddingRightDP(24),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<XHGroup>(with::fillWidth, with::gapDP(16), with::verticalAlign(VerticalAlign::Middle))
                    .holding({
                        make<XImage>(into(_iconImage), with::widthDP(24), with::heightDP(24)),
                        make<XLabel>(into(_entryText), with::fillWidth),
                    }),
            }),
    });
    _highlight->setUpdateImmediately(true);

    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { showGlow(true); });
    // Leaving the entry ends the glow as well, since the release may then happen elsewhere.
    for (const auto end : {MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_UP})
        addEventListener(end, this, [this] { showGlow(false); });
}

void XAppMenuEntry::commitProperties()
{
    XGroup::commitProperties();
    _highlight->setBgrColor(_color);
    _highlight->setBgrAlpha(_press.highlightAlpha());
    _entryText->setStyle("color", enabled() ? _color : _disabledColor);
    _entryText->setCustomFontSize(_customFontSize);
    _iconImage->setSource(_imageSource);
    // Without a source the icon is not present, rather than an empty 24 DP box.
    _iconImage->setPresent(_imageSource.has_value());
    // Multiplies each colour channel by 0 and adds the disabled colour. With 0xAAB3B3, any red
    // becomes 0 x red + 0xAA, so the whole icon takes on one colour.
    const ColorMatrix greyed = ColorTransform{0, 0, 0}.withOffsets(_disabledColor).matrix();
    _iconImage->setFilters(enabled() ? Filters() : Filters{std::make_shared<ColorMatrixFilter>(greyed)});
}

void XAppMenuEntry::showGlow(bool show)
{
    // Without the glow, the entry's filters are left untouched.
    if (_glowEnabled)
        setFilters(show ? Filters{std::make_shared<GlowFilter>()} : Filters());
}

} // namespace sarvint
