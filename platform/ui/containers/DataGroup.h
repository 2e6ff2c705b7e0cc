#pragma once

#include "platform/runtime/collections/ItemList.h"
#include "platform/ui/containers/ItemRenderer.h"
#include "platform/ui/containers/RowOffsets.h"

namespace platform {

class RendererEvent : public Event {
public:
    /// A renderer, new or reused, has been given an item.
    static constexpr EventType<RendererEvent> RENDERER_ADD{"rendererAdd"};

    RendererEvent(DataRenderer& renderer, int index)
        : Event(RENDERER_ADD.name), _renderer(renderer), _index(index)
    {
    }

    DataRenderer& renderer() const { return _renderer; }
    int index() const { return _index; }

private:
    DataRenderer& _renderer;
    int _index;
};

/// Whether a row is brought just into view, or into the middle of it.
enum class Reveal { Nearest, Centered };

/// Shows each item of a list through a renderer; at first under a vertical layout.
///
/// In a scroller, with a vertical or a tile layout, it is virtual: only the rows in view have renderers,
/// which are reused. Rows that were never in view count as high as the first one. What is in view stays in
/// place when rows above it come, go or turn out to have another height.
class DataGroup : public Group {
    REFLECT(DataGroup, "platform.ui", Group)
public:
    struct Row {
        int index;
        std::shared_ptr<DataRenderer> renderer;
    };

    DataGroup();

    const std::shared_ptr<ItemList>& dataProvider() const { return _dataProvider; }
    void setDataProvider(std::shared_ptr<ItemList> items);
    const std::shared_ptr<ClassFactory>& itemRenderer() const { return _itemRenderer; }
    void setItemRenderer(std::shared_ptr<ClassFactory> factory);

    /// The items that have a renderer now, in order.
    const std::vector<Row>& rows() const { return _rows; }
    /// The item whose renderer holds the object, or -1.
    int indexOf(const DisplayObject* object) const;
    int columnCount() const { return _grid ? _grid->columns : 1; }
    /// As of the latest layout, whether the item is in view or not.
    QRectF itemBounds(int index) const;
    /// Takes effect with the next layout.
    void ensureIndexIsVisible(int index, Reveal reveal = Reveal::Nearest);

    std::vector<QRectF> elementBoundsAround(Qt::Orientation axis, double position) const override;

protected:
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;
    void scrollPositionChanged() override { invalidateDisplayList(); }

private:
    int itemCount() const { return _dataProvider && _itemRenderer ? _dataProvider->length() : 0; }
    void onCollectionChange(CollectionEvent& event);
    void shiftRows(int location, int change);
    void startOver();

    DataRenderer& rendererFor(int index);
    void releaseRows(const std::function<bool(int)>& matches);
    void tidyRenderers();

    void measureTypicalItem();
    void updateGrid();
    int extentFor(double height) const;
    void arrangeGrid();
    void placeRow(int row);
    void fitRowHeight(int row);
    void scrollToWanted();

    std::shared_ptr<ItemList> _dataProvider;
    std::shared_ptr<ClassFactory> _itemRenderer;
    std::vector<Row> _rows;
    std::vector<std::shared_ptr<DataRenderer>> _spares;
    std::optional<QSizeF> _typicalSize;
    std::optional<Grid> _grid;
    /// Each extent includes the gap below its row.
    RowOffsets _offsets;
    std::optional<int> _wanted;
    Reveal _reveal = Reveal::Nearest;
};

} // namespace platform
