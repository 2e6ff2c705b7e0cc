/*
 * Shows the items of a list through recycled renderers. Changes of the list, the factory or the
 * wanted index mostly adjust bookkeeping and invalidate; the next layout pass then binds renderers
 * to items. That pass sizes a typical item, settles the grid, places the rows, puts the children
 * in order and last serves a pending scroll request. The live rows stay sorted by item index, and
 * the row offsets start from a guessed height that is corrected as rows come into view. Without a
 * grid, each item gets a renderer and the base class does the layout.
 */
#include "platform/ui/containers/DataGroup.h"

#include "platform/ui/containers/ScrollMotion.h"
#include "platform/ui/display/Stage.h"

#include <cmath>

namespace platform {

DataGroup::DataGroup()
{
    setLayout(std::make_shared<VerticalLayout>());
}

void DataGroup::setDataProvider(std::shared_ptr<ItemList> items)
{
    if (items == _dataProvider)
        return;
    if (_dataProvider)
        _dataProvider->removeEventListeners(this);
    _dataProvider = std::move(items);
    if (_dataProvider)
        _dataProvider->addEventListener(CollectionEvent::COLLECTION_CHANGE, this,
                                        &DataGroup::onCollectionChange);
    startOver();
    setScrollPosition({});
}

void DataGroup::setItemRenderer(std::shared_ptr<ClassFactory> factory)
{
    if (std::exchange(_itemRenderer, factory) == factory)
        return;
    startOver();
    // Has to follow startOver(), which turns the live renderers into spares; otherwise the new
    // factory's list would go on with renderers of the old one.
    _spares.clear();
    removeAllElements();
}

int DataGroup::indexOf(const DisplayObject* object) const
{
    const auto row =
        std::ranges::find_if(_rows, [&](const Row& row) { return row.renderer->contains(object); });
    return row == _rows.end() ? -1 : row->index;
}

QRectF DataGroup::itemBounds(int index) const
{
    // Without a grid only an item with a live renderer has bounds. With one they come from the
    // offsets, so items out of view have them too.
    if (!_grid) {
        const auto row = std::ranges::find(_rows, index, &Row::index);
        return row == _rows.end() ? QRectF() : QRectF(row->renderer->position(), row->renderer->size());
    }
    const auto [row, column] = std::div(index, _grid->columns);
    // Division truncates towards zero: with 3 columns index 7 is row 2, column 1, but index -1
    // gives row 0, so the sign is tested on the index.
    if (index < 0 || row >= _offsets.count())
        return {};
    return {_grid->leftOf(column), _grid->padding.top() + _offsets.offsetOf(row), _grid->columnWidth,
            _offsets.extentOf(row) - _grid->verticalGap};
}

void DataGroup::ensureIndexIsVisible(int index, Reveal reveal)
{
    // Only remembered here, because the bounds are not reliable before the next layout.
    _wanted = index;
    _reveal = reveal;
    invalidateDisplayList();
}

std::vector<QRectF> DataGroup::elementBoundsAround(Qt::Orientation axis, double position) const
{
    if (!_grid || axis == Qt::Horizontal)
        return Group::elementBoundsAround(axis, position);
    std::vector<QRectF> boxes;
    const int middle = _offsets.rowAt(position - _grid->padding.top());
    // The first cell of a row stands for the whole row, as its cells share top and height.
    for (int row = std::max(middle - 1, 0); row <= middle + 1 && row < _offsets.count(); ++row)
        boxes.push_back(itemBounds(row * _grid->columns));
    return boxes;
}

// Changes of the list. None of them touches a renderer: the next layout does that, once for all.

void DataGroup::onCollectionChange(CollectionEvent& event)
{
    using Kind = CollectionEvent::Kind;
    const int location = event.location();
    if (event.kind() == Kind::Reset)
        return startOver();
    // Must come before the shift. When item 5 goes, its row is released first, so row 6 can become
    // 5 without two rows of one index.
    if (event.kind() != Kind::Add)
        releaseRows([location](int index) { return index == location; });
    if (event.kind() == Kind::Add || event.kind() == Kind::Remove)
        shiftRows(location, event.kind() == Kind::Add ? 1 : -1);
    invalidateSize();
    invalidateDisplayList();
}

void DataGroup::shiftRows(int location, int change)
{
    // Known heights survive only where one item is one row and the offsets matched the list before
    // the change.
    if (_grid && _grid->columns == 1 && _offsets.count() + change == itemCount()) {
        const double before = _offsets.total();
        change > 0 ? _offsets.insert(location) : _offsets.remove(location);
        // Keeps what the reader sees in place. With row 10 first in view, an insertion at 10 or
        // earlier scrolls down by the new row's extent. The row indices compared here are still
        // the unshifted ones.
        if (!_rows.empty() && location < _rows.front().index + (change > 0) && verticalScrollPosition() > 0)
            setVerticalScrollPosition(std::max(verticalScrollPosition() + _offsets.total() - before, 0.0));
    }
    for (auto row = _rows.rbegin(); row != _rows.rend() && row->index >= location; ++row)
        row->index += change;
}

void DataGroup::startOver()
{
    releaseRows([](int) { return true; });
    _typicalSize.reset();
    _offsets = {};
    invalidateSize();
    invalidateDisplayList();
}

// Renderers

DataRenderer& DataGroup::rendererFor(int index)
{
    // The search also yields the place that keeps the rows sorted. The index must lie within the
    // list.
    const auto place = std::ranges::lower_bound(_rows, index, {}, &Row::index);
    if (place != _rows.end() && place->index == index)
        return *place->renderer;

    if (_spares.empty())
        _spares.push_back(_itemRenderer->newInstance());
    const auto renderer = std::move(_spares.back());
    _spares.pop_back();
    _rows.insert(place, {index, renderer});
    // It comes as a new one would, without the marks of the item that it showed, often in this same layout:
    // whoever marks rows marks only those that their items call for.
    if (auto* row = dynamic_cast<ItemRenderer*>(renderer.get())) {
        row->setSelected(false);
        row->setShowsCaret(false);
    }

    const Value item = _dataProvider->getItemAt(index);
    if (renderer->data() != item) // a press that began on one item must not end as a click on another
        stage()->releaseInput(*renderer);
    renderer->setData(item);
    if (renderer->parent() != this)
        addElement(renderer);
    renderer->setPresent(true);
    // Sent once the data is set, and only when an item gets a renderer, not when its row was
    // already live.
    dispatchEvent(RendererEvent(*renderer, index));
    return *renderer;
}

void DataGroup::releaseRows(const std::function<bool(int)>& matches)
{
    // Backwards, so that rows that are needed again get the renderers that they had.
    for (const Row& row : _rows | std::views::reverse) {
        if (matches(row.index))
            _spares.push_back(row.renderer);
    }
    // The predicate runs twice for each row and must answer the same both times.
    std::erase_if(_rows, [&](const Row& row) { return matches(row.index); });
}

/// Puts the rows in reading order, for the tab key, and the spare renderers out of sight.
void DataGroup::tidyRenderers()
{
    for (int place = 0; const Row& row : _rows) {
        if (elementAt(place) != row.renderer.get())
            addElementAt(row.renderer, place);
        ++place;
    }
    for (const auto& spare : _spares) {
        // Hiding waits until the end of the layout, since a released renderer is often taken again
        // at once. Spares that are hidden already are skipped.
        if (spare->includeInLayout()) {
            spare->setPresent(false);
            spare->setData({});
        }
    }
}

// Layout

QSizeF DataGroup::measure()
{
    updateGrid();
    if (!_grid)
        return Group::measure();
    // Even a list that nothing else limits must not grow so high that all of its rows are in view.
    const double height = _grid->heightAround(_offsets.total());
    return {_typicalSize.value_or(QSizeF(0, 0)).grownBy(_grid->padding).width(),
            clipAndEnableScrolling() ? std::min(height, stage()->height()) : height};
}

void DataGroup::updateDisplayList(QSizeF size)
{
    // The typical size feeds the grid, so it has to be known first.
    if (!_typicalSize && itemCount() > 0)
        measureTypicalItem();
    updateGrid();
    if (_grid) {
        arrangeGrid();
        tidyRenderers();
        updateBackground();
    } else {
        for (int index = 0; index < itemCount(); ++index)
            rendererFor(index);
        tidyRenderers();
        Group::updateDisplayList(size);
    }
    // An empty size leaves the request pending for a later layout.
    if (_wanted && !size.isEmpty())
        scrollToWanted();
}

void DataGroup::measureTypicalItem()
{
    DataRenderer& renderer = rendererFor(0);
    renderer.validateNow();
    _typicalSize = renderer.preferredSize();
    invalidateSize();
}

void DataGroup::updateGrid()
{
    const QSizeF typical = _typicalSize.value_or(QSizeF(0, 0));
    const auto former = std::exchange(_grid, layout()->grid(width(), typical));
    if (!_grid)
        return;
    const int rows = _grid->rowsFor(itemCount());
    const int extent = extentFor(_grid->rowHeight.value_or(typical.height()));
    // A reset discards the heights found by fitRowHeight(), so it is skipped while nothing that
    // they rest on has changed.
    if (former && former->rowHeight == _grid->rowHeight && former->columns == _grid->columns
        && rows == _offsets.count() && extent == _offsets.usualExtent())
        return;

    _offsets.reset(rows, extent);
    invalidateSize();
    // When the device is turned and the cells change with it, the reader keeps the place.
    if (former && !_rows.empty() && verticalScrollPosition() > 0
        && (former->rowHeight != _grid->rowHeight || former->columns != _grid->columns))
        setVerticalScrollPosition(itemBounds(_rows.front().index).top());
}

int DataGroup::extentFor(double height) const
{
    // At least 1, since rows without extent would never reach the bottom of the view and the whole
    // list would get renderers.
    return std::max(int(std::lround(height + _grid->verticalGap)), 1);
}

void DataGroup::arrangeGrid()
{
    const bool isVirtual = clipAndEnableScrolling();
    // Functions rather than values, because fitted heights and scroll corrections change the
    // results during the loop.
    const auto top = [&] { return isVirtual ? bounds().top() - _grid->padding.top() : 0; };
    const auto bottom = [&] { return isVirtual ? top() + height() : _offsets.total(); };
    const auto keepRows = [&](int begin, int end) {
        releaseRows(
            [&](int index) { return index < begin * _grid->columns || index >= end * _grid->columns; });
    };

    const int first = _offsets.rowAt(top());
    // Rows out of view give up their renderers first, so that the rows coming in can take them.
    keepRows(first, _offsets.rowAt(bottom()) + 1);
    // The first row that stayed from the last layout. Rows above it are new: if row 8 was guessed
    // at 20 and proves 30, the scroll position grows by 10 and row 10 does not jump.
    const int anchor = _rows.empty() || top() <= 0 ? first : _rows.front().index / _grid->columns;
    int row = first;
    for (; row < _offsets.count() && (row < anchor || _offsets.offsetOf(row) < bottom()); ++row) {
        if (!_grid->rowHeight) {
            const double before = _offsets.total();
            fitRowHeight(row);
            if (row < anchor)
                setVerticalScrollPosition(verticalScrollPosition() + _offsets.total() - before);
        }
        placeRow(row);
    }
    // Rows that proved higher than guessed leave fewer in view, so the surplus at the end is
    // released.
    keepRows(first, row);
    setContentSize({_grid->width(), _grid->heightAround(_offsets.total())});
}

void DataGroup::placeRow(int row)
{
    // The last row may be short: 7 items in 3 columns leave only index 6 in row 2.
    for (int index = row * _grid->columns; index < std::min((row + 1) * _grid->columns, itemCount());
         ++index) {
        DataRenderer& renderer = rendererFor(index);
        const QRectF cell = itemBounds(index);
        renderer.moveTo(cell.topLeft());
        renderer.setActualSize(cell.size());
    }
}

void DataGroup::fitRowHeight(int row)
{
    DataRenderer& renderer = rendererFor(row);
    // The width is set before validating, as the preferred height may depend on it.
    renderer.setActualSize({_grid->columnWidth, itemBounds(row).height()});
    renderer.validateNow();
    if (const int extent = extentFor(renderer.preferredSize().height()); extent != _offsets.extentOf(row)) {
        _offsets.setExtent(row, extent);
        invalidateSize();
    }
}

/// Scrolling brings rows into view whose heights were only guessed, so it repeats until it has arrived.
void DataGroup::scrollToWanted()
{
    QRectF box = itemBounds(*_wanted);
    if (*_wanted < 0 || *_wanted >= itemCount() || !clipAndEnableScrolling())
        return _wanted.reset();
    // Centring asks for a box as high as the view: an item at 500, 40 high, in a view of 200 gives
    // a box from 420 to 620. An item too high for that is revealed like any other.
    if (_reveal == Reveal::Centered && box.height() < height())
        box = {box.left(), std::round(box.center().y() - height() / 2), box.width(), height()};
    else if (_grid)
        box += _grid->padding;
    const auto showing = [&](Qt::Orientation axis) {
        const ScrollRange range{std::max(along(axis, contentSize() - size()), 0.0), along(axis, size())};
        return range.showing(along(axis, scrollPosition()), along(axis, box.topLeft()),
                             along(axis, box.bottomRight()));
    };
    const QPointF position(showing(Qt::Horizontal), showing(Qt::Vertical));
    // The request ends only when the computed position equals the current one; until then it is
    // worked out again with the heights measured meanwhile.
    if (position == scrollPosition())
        _wanted.reset();
    setScrollPosition(position);
}

} // namespace platform
