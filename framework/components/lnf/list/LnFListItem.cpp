/*
 * Builds and drives a list row: an icon and a name over a background and a highlight, with room
 * for further content. Data comes in through onResourceDataChanged or onNonResourcePropertyChanged
 * and is cleared by onResourceRemovedFromGUI. While the row listens to its resource, a property
 * change runs update again, which refreshes icon, name and tint. Press and release points are kept
 * so that onClick can tell a scroll from a click before it runs the callback. Selection and press
 * state come together in commitProperties, which sets the highlight.
 */
#include "framework/components/lnf/list/LnFListItem.h"

#include "framework/configuration/ResourceAccess.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/logic/basics/enums/EnumForGUI.h"
#include "framework/logic/basics/resources/AbstractUniqueResource.h"

#include <QLineF>

namespace sarvint {
namespace {

using Theme = BasicsColorTheme;

/// Subclasses log under this name too, which is the one that the log set-up quietens.
constexpr Logger rowLogger("de.sarvint.components.lnf.list::LnFListItem");
constexpr double SELECTION_ALPHA = 0.35;

// Rows are numbered from 1 in the order of their construction, so that log messages can be told
// apart.
int nextInstanceId()
{
    static int counter = 0;
    return ++counter;
}

// One limit for all rows. It is set up on first use, so toPX runs then and not during static
// initialisation. Since onClick reads it at each click, a new limit also applies to rows that
// already exist.
double& clickDistanceLimit()
{
    static double limit = toPX(20);
    return limit;
}

} // namespace

double LnFListItem::maxDownToUpDistToRaiseClick()
{
    return clickDistanceLimit();
}

void LnFListItem::setMaxDownToUpDistToRaiseClick(double distance)
{
    clickDistanceLimit() = distance;
}

LnFListItem::LnFListItem()
    : _instanceId(nextInstanceId()), _iconColor(ColorProvider::getColor(Theme::LIST_ITEM_ICON_COLOR))
{
    with::fill(*this);
    // Has to come before the lines below, which dereference the parts it makes.
    buildParts();
    setTextColor(ColorProvider::getColor(Theme::LIST_ITEM_TEXT_COLOR));
    _highlight->setUpdateImmediately(true);
    _resourceIcon->addEventListener(CREATION_COMPLETE, this, &LnFListItem::tintIcon);

    // The callback only asks for a commit; commitProperties then reads the tracker's alpha. That
    // method dereferences _press, so the tracker must exist before the first commit.
    _press.emplace(*_iconAndTextGroup, [this] { invalidateProperties(); });
    _iconAndTextGroup->setMouseChildren(true); // a long name can be scrolled
    _iconAndTextGroup->addEventListener(MouseEvent::MOUSE_DOWN, this, &LnFListItem::onPress);
    _iconAndTextGroup->addEventListener(MouseEvent::MOUSE_UP, this, &LnFListItem::onRelease);
    _iconAndTextGroup->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &LnFListItem::forgetPress);
    _iconAndTextGroup->addEventListener(MouseEvent::CLICK, this, &LnFListItem::onClick);
}

void LnFListItem::buildParts()
{
    const auto middle = with::verticalAlign(VerticalAlign::Middle);
    _iconAndTextGroupHLayout = make<XHorizontalLayout>(middle, with::gapDP(12), with::paddingLeftDP(12));
    _iconAlignGroupHLayout = make<XHorizontalLayout>(middle, with::horizontalAlign(HorizontalAlign::Center));
    _textLabelGroupVLayout = make<XVerticalLayout>(middle, with::paddingDP(8), with::paddingLeftDP(0));

    // This group and the icon wrapper are made ahead of the main tree, which takes them as
    // finished parts.
    _textLabelGroup = make<XGroup>(with::layout(_textLabelGroupVLayout))
                          .holding({
                              make<XLabel>(into(_textLabel), with::fillWidth),
                          });
    _iconGroupWrapper =
        make<XGroup>(with::fillHeight)
            .holding({
                make<XGroup>(into(_iconAlignGroup), with::fill, with::layout(_iconAlignGroupHLayout))
                    .holding({
                        make<XGroup>(into(_iconGroup), with::heightDP(28))
                            .holding({
                                make<XImage>(into(_resourceIcon), with::fillHeight, with::autoWidth(true)),
                            }),
                    }),
            });
    // The background comes before the highlight, and both before the group with icon and text; all
    // three fill the same area.
    _lnfListItemContent =
        make<XGroup>(with::fill)
            .holding({
                make<LnFXSimpleRect>(
                    into(_bgrRect), with::fill,
                    with::bgrColor(ColorProvider::getColor(Theme::LIST_ITEM_BACKGROUND_COLOR)),
                    with::borderColor(ColorProvider::getColor(Theme::LIST_ITEM_BORDER_COLOR))),
                make<XSimpleRect>(
                    into(_highlight), with::fill,
                    with::bgrColor(ColorProvider::getColor(Theme::LIST_ITEM_SELECTION_OVERLAY_COLOR))),
                make<XHGroup>(with::fill)
                    .holding({
                        make<XGroup>(into(_iconAndTextGroup), with::fill,
                                     with::layout(_iconAndTextGroupHLayout))
                            .holding({
                                _iconGroupWrapper,
                                make<XScroller>(into(_textLabelScroller), with::fill,
                                                with::viewport(_textLabelGroup),
                                                with::style("horizontalScrollPolicy", ScrollPolicy::Off),
                                                with::style("interactionMode", textScrollerInteractionMode)),
                            }),
                        make<XGroup>(into(_additionalContent), with::fillHeight),
                    }),
            });
}

void LnFListItem::setContent(Elements content)
{
    // The feeding methods pass _lnfListItemContent itself, while a user's elements go to
    // _additionalContent when assemble returns true. They may be moved only after that call, which
    // still reads them.
    if (assemble({_lnfListItemContent}, content))
        _additionalContent->setContent(std::move(content));
}

void LnFListItem::onResourceDataChanged(std::shared_ptr<GUIItemResource> resource, int index)
{
    if (!resource)
        throw ArgumentError("A row cannot show a null resource.");
    // Must precede the assignment, because stopListening finds the old resource through _resource.
    // When the same resource is fed again, its listener is thus removed before it is added anew.
    stopListening();
    _resource = std::move(resource);
    _itemRendererIndex = index;
    setContent({_lnfListItemContent});
    AbstractUniqueResource& shown = _resource->asResource();
    if (_listenResourceChanges)
        shown.addEventListener(ResourceEvent::PROPERTY_CHANGE, this, &LnFListItem::onResourcePropertyChange);
    update();
    // Undoes the disabling by onResourceRemovedFromGUI when a row is used again.
    setEnabled(true);
    rowLogger.debug("[{0}] list item for resource uniqueId={1} updated due to list data change", _instanceId,
                    shown.uniqueId());
}

void LnFListItem::onResourceRemovedFromGUI()
{
    if (_resource) {
        rowLogger.debug("[{0}] resource uniqueId={1} removed from GUI; will be uninitialized", _instanceId,
                        _resource->asResource().uniqueId());
    }
    // Has to run before the reset below, as it does nothing once _resource is null. The reset is
    // also what makes the row's renderer count as free.
    stopListening();
    setEnabled(false);
    _resource.reset();
    setIconSource({});
    _textLabel->setText({});
}

void LnFListItem::onNonResourcePropertyChanged(const Value& data, int index)
{
    _itemRendererIndex = index;
    setContent({_lnfListItemContent});
    _textLabel->setText(data.toString());
    setIconSource(ResourceAccess::IMAGE_MISSING);
}

void LnFListItem::stopListening()
{
    // Does not ask _listenResourceChanges, which may have changed since the listener was added.
    if (_resource) {
        _resource->asResource().removeEventListener(ResourceEvent::PROPERTY_CHANGE, this,
                                                    &LnFListItem::onResourcePropertyChange);
    }
}

void LnFListItem::onResourcePropertyChange(ResourceEvent& event)
{
    // An event that still arrives after the resource was dropped is logged, and the row stays as
    // it is.
    if (!_resource) {
        return rowLogger.error("[{0}] property change listener on removed resource raised! {1}", _instanceId,
                               event.resource());
    }
    update();
    rowLogger.debug("[{0}] list item for resource uniqueId={1} updated due to resource property change: {2}",
                    _instanceId, event.resource()->uniqueId(), event.property()->name());
}

void LnFListItem::update()
{
    if (!_resource)
        return;
    const EnumForGUI* type = _resource->guiItemType();
    // The icon of the item type takes precedence; the resource's own is asked for only when there
    // is no type.
    setIconSource(type ? Value(type->icon()) : _resource->guiIconSource());
    _textLabel->setText(_resource->name());
    forgetPress();
    // Needed at each update, since the renderer may have changed _nativeIconColors just before it
    // fed the row.
    tintIcon();
}

void LnFListItem::setIconSource(const Value& source)
{
    // The empty value from onResourceRemovedFromGUI is no text either, so it clears the former
    // picture.
    _resourceIcon->setSource(source.isText() ? std::optional(source.as<QString>()) : std::nullopt);
}

void LnFListItem::tintIcon()
{
    _resourceIcon->setColor(_nativeIconColors ? 0 : _iconColor);
}

void LnFListItem::setSelected(bool selected)
{
    // Keeps onSelectionChanged from being called when nothing has changed.
    if (selected == _selected)
        return;
    change("selected", _selected, selected);
    onSelectionChanged();
}

void LnFListItem::setCacheAllAsBitmap(bool cache)
{
    for (const auto& part : Elements{_lnfListItemContent, _bgrRect, _iconAndTextGroup, _iconGroupWrapper,
                                     _iconAlignGroup, _iconGroup, _resourceIcon, _textLabelScroller,
                                     _textLabelGroup, _textLabel, _additionalContent})
        part->setCacheAsBitmap(cache);
    setCacheAsBitmap(cache);
}

void LnFListItem::commitProperties()
{
    XGroup::commitProperties();
    // The two alphas add up: a selected row has 0.35 plus whatever the press tracker reports, an
    // unselected one the tracker's share alone.
    _highlight->setBgrAlpha((_selected ? SELECTION_ALPHA : 0) + _press->highlightAlpha());
    // Zero and negative heights mean no limit. The minimum is capped by the limit so that it
    // cannot exceed the maximum: if toPX(48) is 96, a limit of 60 makes both 60, while without a
    // limit the minimum is 96.
    const double limit = _maxItemHeight > 0 ? _maxItemHeight : std::numeric_limits<double>::infinity();
    _lnfListItemContent->setMinHeight(std::min<double>(toPX(48), limit));
    _lnfListItemContent->setMaxHeight(limit);
}

void LnFListItem::onPress(MouseEvent& event)
{
    // Also clears the release point of the previous click, which would otherwise be paired with
    // the new press.
    forgetPress();
    if (_avoidScrollClicks)
        _pressPoint = event.stagePosition();
}

void LnFListItem::onRelease(MouseEvent& event)
{
    // Without a recorded press there is nothing to measure from, so the release is not kept.
    if (_avoidScrollClicks && _pressPoint)
        _releasePoint = event.stagePosition();
}

void LnFListItem::onClick()
{
    if (!_clickCallBack)
        return;
    // Measures the straight line between both points. With a limit of 40, a move of 30 across and
    // 40 down is 50 long and the click is dropped; a length of exactly 40 still counts. If either
    // point is missing, the test is skipped and the callback runs.
    if (_avoidScrollClicks && _pressPoint && _releasePoint
        && QLineF(*_pressPoint, *_releasePoint).length() > maxDownToUpDistToRaiseClick())
        return forgetPress();
    // A copy, since the callback may have this row handed out again, with another.
    Callback(*_clickCallBack).execute2(ValueList{_resource, _itemRendererIndex});
}

} // namespace sarvint
