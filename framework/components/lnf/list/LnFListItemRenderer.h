#pragma once

#include "framework/components/lnf/list/LnFListItem.h"
#include "platform/ui/containers/ItemRenderer.h"

namespace sarvint {

/// Wraps one row for a data group. It takes nothing from `data()`: the list's owner feeds it through
/// `updateRenderer`, at each RendererEvent::RENDERER_ADD and when items have moved.
class LnFListItemRenderer : public DataRenderer {
    REFLECT(LnFListItemRenderer, "de.sarvint.components.lnf.list", DataRenderer)
public:
    LnFListItemRenderer();

    const std::shared_ptr<XGroup>& listItemGroup() const { return _listItemGroup; }

    void updateRenderer(const Value& data, int index);
    void freeRenderer();
    bool inUse() const { return bool(resource()); }
    std::shared_ptr<GUIItemResource> resource() const { return _listItem ? _listItem->resource() : nullptr; }

    void setClickCallBack(std::optional<Callback> callback)
    {
        listItem().setClickCallBack(std::move(callback));
    }
    void setListenResourceChanges(bool listen) { listItem().setListenResourceChanges(listen); }
    void setSelected(bool selected) { listItem().setSelected(selected); }

    /// Ignores all but `listItemGroup`.
    void setContent(Elements content) override;
    /// Only hides. The renderer shows itself when it is fed, so a reused one never flashes its former item.
    void setVisible(bool visible) override;

protected:
    /// Made on first need.
    LnFListItem& listItem();
    /// An override makes its own kind of row and passes it to `setListItem`.
    virtual void initAndAddListItem() { setListItem(make<LnFListItem>()); }
    void setListItem(std::shared_ptr<LnFListItem> row);

    void createChildren() override { listItem(); }
    QColor backgroundFill() const override { return {}; }
    void styleChanged(StyleName) override {}

private:
    void followDataGroup();

    std::shared_ptr<XGroup> _listItemGroup = make<XGroup>(with::fill);
    std::shared_ptr<LnFListItem> _listItem;
};

} // namespace sarvint
