/*
 * Builds a bar of two groups in a row, with a rectangle behind them, and hands each entry's
 * content to the group of its side. The constructor creates all parts, but they come together only
 * in setContent(), which checks the list, assembles the bar and then unpacks the entries.
 * Alignments, paddings and gaps wait in the two Side records until commitProperties() writes them
 * to the groups, while colours go to the rectangle at once.
 */
#include "framework/components/xtension/XActionBar.h"

#include "platform/runtime/core/Error.h"

#include <algorithm>

namespace sarvint {

XActionBar::XActionBar()
{
    // The field initialisers have run by now, so the rectangle starts with the same colours that
    // the getters report.
    setBgrRect(make<XSimpleRect>(with::bgrColor(_bgrColor), with::borderColor(_borderColor),
                                 with::showBorder(true)));
    _actionBarContent = make<XGroup>(with::fill)
                            .holding({
                                make<XHGroup>(into(_row), with::fill)
                                    .holding({
                                        make<XHGroup>(into(_left.group), with::fillHeight),
                                        make<XHGroup>(into(_right.group), with::fillHeight),
                                    }),
                            });
}

void XActionBar::setContent(Elements content)
{
    // A null element fails the cast too, and is refused. An empty list passes.
    const auto isEntry = [](const auto& element) { return dynamic_cast<XActionBarEntry*>(element.get()); };
    // Before anything changes, so that a refused list leaves the bar as it was.
    if (content != Elements{_actionBarContent} && !std::ranges::all_of(content, isEntry))
        throw ArgumentError("An action bar takes only XActionBarEntry elements.");
    if (!assemble({_actionBarContent}, content))
        return;
    // With entries LEFT, RIGHT, LEFT the left group ends up with the content of the third. An
    // entry whose side is inactive is skipped, and activating the side later does not bring it
    // back.
    for (const auto& element : content) {
        // The cast is unchecked and relies on the test above. The bar's own inner group also
        // passes that test, so assemble() has to return false for it.
        const auto* entry = static_cast<const XActionBarEntry*>(element.get());
        if (entry->entryType() == XActionBarEntryType::LEFT && _left.active)
            setLeftContent(entry->wrappedContent());
        else if (entry->entryType() == XActionBarEntryType::RIGHT && _right.active)
            setRightContent(entry->wrappedContent());
    }
    // Index 0 puts the rectangle behind the row.
    _actionBarContent->addElementAt(_bgrRect, 0);
}

void XActionBar::setBgrColor(Rgb color)
{
    // Does not wait for commitProperties(). The rectangle has the new colour before the change is
    // reported.
    _bgrRect->setBgrColor(color);
    changeProperty("bgrColor", _bgrColor, color);
}

void XActionBar::setBorderColor(Rgb color)
{
    _bgrRect->setBorderColor(color);
    changeProperty("borderColor", _borderColor, color);
}

void XActionBar::commitProperties()
{
    XHGroup::commitProperties();
    // Overwrites whatever was set directly on the row or the groups for these properties.
    _row->setGapDP(_leftToRightGapDP);
    _left.commit();
    _right.commit();
}

void XActionBar::Side::commit() const
{
    group->setHorizontalAlign(hAlign);
    group->setVerticalAlign(vAlign);
    group->setPercentWidth(percentWidth);
    group->setPaddingLeftDP(paddingLeft);
    group->setPaddingRightDP(paddingRight);
    group->setPaddingTopDP(paddingTop);
    group->setPaddingBottomDP(paddingBottom);
    // The one setter here that takes pixels, hence the conversion. `active` is not passed on, as
    // it matters only to XActionBar::setContent().
    group->setGap(toPX(gap));
}

} // namespace sarvint
