/*
 * Adapts a list row to a data group. Null, a resource and other data each go from updateRenderer
 * to a different method of the row, which is created on first need. The group's row height and its
 * factory's colour setting are copied to the row before a resource is shown.
 */
#include "framework/components/lnf/list/LnFListItemRenderer.h"

#include "framework/components/lnf/list/LnFListItemRendererClassFactory.h"
#include "platform/ui/containers/DataGroup.h"

namespace sarvint {

LnFListItemRenderer::LnFListItemRenderer()
{
    with::fill(*this);
    // The qualified call bypasses this class's setContent, which would create the row at once.
    // During construction, a subclass's initAndAddListItem could not be reached yet.
    DataRenderer::setContent({_listItemGroup});
}

void LnFListItemRenderer::updateRenderer(const Value& data, int index)
{
    if (data.isNull())
        return listItem().onResourceRemovedFromGUI();
    if (const auto resource = data.object<GUIItemResource>()) {
        // Comes first because the row reads the colour setting when it tints the icon.
        followDataGroup();
        listItem().onResourceDataChanged(resource, index);
    } else {
        listItem().onNonResourcePropertyChanged(data, index);
    }
    // Calls the base, as the override ignores true.
    DataRenderer::setVisible(true);
}

void LnFListItemRenderer::followDataGroup()
{
    const auto* group = dynamic_cast<DataGroup*>(parent());
    if (!group)
        return;
    if (const auto* layout = dynamic_cast<VerticalLayout*>(group->layout().get()))
        listItem().setMaxItemHeight(layout->rowHeight().value_or(-1));
    if (const auto* factory = dynamic_cast<LnFListItemRendererClassFactory*>(group->itemRenderer().get()))
        listItem().setNativeIconColors(factory->nativeIconColors());
}

void LnFListItemRenderer::freeRenderer()
{
    // A renderer in use has a row, so _listItem is not null here.
    if (inUse())
        _listItem->onResourceRemovedFromGUI();
}

void LnFListItemRenderer::setContent(Elements content)
{
    if (content != Elements{_listItemGroup})
        return;
    DataRenderer::setContent(std::move(content));
    listItem();
}

void LnFListItemRenderer::setVisible(bool visible)
{
    if (!visible)
        DataRenderer::setVisible(false);
}

LnFListItem& LnFListItemRenderer::listItem()
{
    if (!_listItem)
        initAndAddListItem();
    return *_listItem;
}

void LnFListItemRenderer::setListItem(std::shared_ptr<LnFListItem> row)
{
    _listItem = std::move(row);
    _listItemGroup->setContent({_listItem});
}

} // namespace sarvint
