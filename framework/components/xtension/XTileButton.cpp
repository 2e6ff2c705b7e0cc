/*
 * Builds the tile's parts in the constructor, joins them when content is given, and copies the
 * stored properties into them at each commit. The background, the frame and the image stay outside
 * the tree until `setContent`, which is what leaves them open to replacement. A press works
 * through the same commit, as a colour transform over the whole tile.
 */
#include "framework/components/xtension/XTileButton.h"

namespace sarvint {

XTileButton::XTileButton()
{
    setBackgroundRect(make<XGradientBackgroundRect>());
    _backgroundRect->setBgrGradientColors({0xF4F4F4, 0xC8C8C8});
    setImageBorder(make<XBorderContainer>());
    setImage(make<XImage>(with::minHeightDP(48)));
    _genericContent =
        make<XGroup>(with::fill)
            .holding({
                make<XVGroup>(into(_mainVGroup), with::fill, with::paddingDP(12), with::gapDP(10))
                    .holding({
                        make<XHGroup>(with::fillWidth, with::gapDP(8),
                                      with::verticalAlign(VerticalAlign::Middle))
                            .holding({
                                make<XImage>(into(_headerIcon), with::widthDP(24), with::heightDP(24)),
                                make<XLabel>(into(_headerLabel), with::fillWidth, with::maxDisplayedLines(2)),
                            }),
                    }),
            });
}

void XTileButton::setContent(Elements content)
{
    if (!assemble({_genericContent}, content))
        return;
    // Index 0 puts the background behind the group with the header and the picture, which is
    // already there.
    _genericContent->addElementAt(_backgroundRect, 0);
    _imageBorder->addElement(_image);
    _mainVGroup->addElement(_imageBorder);
}

void XTileButton::commitProperties()
{
    XGroup::commitProperties();
    // The label and the icon exist from the constructor on, so a commit does not depend on the
    // content having been given.
    _headerLabel->setText(_label);
    _headerLabel->setCustomFontSize(_customFontSize);
    _headerLabel->setStyle("color", _textColor);
    _headerLabel->setStyle("textDecoration", _textDecoration);
    _headerLabel->setStyle("textAlign", _textAlign);
    _headerLabel->setStyle("fontWeight", _fontWeight);
    _headerLabel->setStyle("fontStyle", _fontStyle);
    _headerIcon->setSource(_headerIconSource);
    // Only a missing source takes the icon away; an empty string still counts as one.
    _headerIcon->setPresent(_headerIconSource.has_value());
    _image->setSource(_imageSource);

    // Toward the middle grey, which shows on dark tiles and on light ones.
    const double wash = _press.highlightAlpha();
    const double kept = 1 - wash;
    // With a wash of 0.25, a channel of 200 becomes 150 + 32 = 182 and one of 40 becomes 30 + 32 =
    // 62. A wash of 0 leaves the colours as they are.
    _genericContent->setColorTransform({kept, kept, kept, 128 * wash, 128 * wash, 128 * wash});
}

} // namespace sarvint
