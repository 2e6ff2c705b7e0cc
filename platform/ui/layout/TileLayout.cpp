/*
 * Works out a grid of equal cells once, in grid(), and uses it for both measuring and arranging.
 * Where no column width or row height is set, the largest preferred width and height among the
 * elements stand in.
 */
#include "platform/ui/layout/TileLayout.h"

#include <cmath>

namespace platform {
namespace {

QSizeF largest(const Layout::Items& items)
{
    QSizeF size(0, 0);
    for (const UIComponent* item : items)
        size = size.expandedTo(item->preferredSize());
    return size;
}

QSizeF sizeOf(const Grid& grid, const Layout::Items& items)
{
    const double rows = grid.rowsFor(int(items.size())) * (*grid.rowHeight + grid.verticalGap);
    return {grid.width(), grid.heightAround(rows)};
}

} // namespace

std::optional<Grid> TileLayout::grid(double width, QSizeF typical) const
{
    // One gap is added because each column is counted with a gap of its own. Width 320, gap 10 and
    // column width 100 give 330 / 110 = 3 columns of 330 / 3 - 10 = 100.
    const double room = width - _padding.left() - _padding.right() + _horizontalGap;
    const double narrowest = std::max(_columnWidth.value_or(typical.width()) + _horizontalGap, 1.0);
    const int columns = std::max(_requestedColumnCount.value_or(int(room / narrowest)), 1);
    return Grid{
        .padding = _padding,
        .columns = columns,
        .columnWidth = std::max(std::floor(room / columns) - _horizontalGap, 0.0),
        .rowHeight = std::round(_rowHeight.value_or(typical.height())),
        .horizontalGap = _horizontalGap,
        .verticalGap = _verticalGap,
    };
}

QSizeF TileLayout::measure(const Items& items) const
{
    const QSizeF tile = largest(items);
    // Width 0 has no room to share, so the stretched column width is useless here and is replaced
    // by the natural one. Without a requested count this measures a single column.
    Grid natural = *grid(0, tile);
    natural.columnWidth = _columnWidth.value_or(tile.width());
    return sizeOf(natural, items);
}

QSizeF TileLayout::arrange(const Items& items, QSizeF size) const
{
    const Grid cells = *grid(size.width(), largest(items));
    for (int index = 0; UIComponent * item : items) {
        const auto [row, column] = std::div(index++, cells.columns);
        item->moveTo({cells.leftOf(column), _padding.top() + row * (*cells.rowHeight + _verticalGap)});
        item->setActualSize({cells.columnWidth, *cells.rowHeight});
    }
    return sizeOf(cells, items);
}

} // namespace platform
