/*
 * Keeps a list's selection and caret as plain indices beside the items, and passes them on to
 * whatever rows the skin's data group holds. Changes from code, keys, clicks or the collection all
 * end in setSelection() and setCaret(), which store the new state and invalidate;
 * commitProperties() then brings the rows up to date. A row added between two commits gets its
 * state from the RENDERER_ADD listener. Subclasses decide in choose() what a chosen row does to
 * the selection.
 */
#include "platform/ui/controls/ListBase.h"

#include "platform/ui/containers/Scroller.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/core/Build.h"

#include <cmath>

namespace platform {

QString itemToLabel(const Value& item)
{
    return item.isNull() ? QString() : item.toString();
}

LabelItemRenderer::LabelItemRenderer()
{
    const double margin = std::round(densityPixels(12));
    const auto label = make<Label>(with::left(margin), with::right(margin), with::verticalCenter(0),
                                   with::maxDisplayedLines(1));
    setMinHeight(std::round(densityPixels(48)));
    setContent({label});
    // The text is set by event, so a renderer that is handed another item shows the new label.
    addEventListener(DATA_CHANGE, this, [this, label] { label->setText(itemToLabel(data())); });
}

ListBase::ListBase()
{
    setTabEnabled(true);
}

void ListBase::setDataProvider(std::shared_ptr<ItemList> items)
{
    if (items == _dataProvider)
        return;
    if (_dataProvider)
        _dataProvider->removeEventListeners(this);
    _dataProvider = std::move(items);
    // After the data group, so that whoever hears of a changed selection finds the rows in step with it.
    if (_dataProvider)
        _dataProvider->addEventListener(CollectionEvent::COLLECTION_CHANGE, this,
                                        &ListBase::onCollectionChange, {.priority = -1});
    if (DataGroup* group = dataGroup())
        group->setDataProvider(_dataProvider);
    setCaret(NO_SELECTION, false);
    setSelection({});
}

void ListBase::setItemRenderer(std::shared_ptr<ClassFactory> factory)
{
    // Without a data group the factory is only stored; partAdded() hands it over later.
    if (changeProperty("itemRenderer", _itemRenderer, std::move(factory)) && dataGroup())
        dataGroup()->setItemRenderer(_itemRenderer);
}

std::vector<int> ListBase::selectedIndices() const
{
    const auto indices = _selection | std::views::transform(&Selected::index);
    return {indices.begin(), indices.end()};
}

ValueList ListBase::selectedItems() const
{
    const auto items = _selection | std::views::transform(&Selected::item);
    return {items.begin(), items.end()};
}

void ListBase::select(const std::vector<int>& indices)
{
    std::vector<Selected> selection;
    for (const int index : indices) {
        // Indices out of range and repeats are dropped, the first mention keeping its place: of
        // {3, 3, 9} among five items only 3 remains.
        if (index >= 0 && index < itemCount() && std::ranges::count(selection, index, &Selected::index) == 0)
            selection.push_back({index, _dataProvider->getItemAt(index)});
    }
    setSelection(std::move(selection));
}

void ListBase::setSelection(std::vector<Selected> selection)
{
    // Index and item are both compared, so a selected item that merely moved counts as a change
    // and is announced.
    if (selection == _selection)
        return;
    _selection = std::move(selection);
    invalidateProperties();
    dispatchEvent(VALUE_COMMIT);
}

void ListBase::onCollectionChange(CollectionEvent& event)
{
    using Kind = CollectionEvent::Kind;
    const int location = event.location();
    // Where an index lies after the change. With location 2, an added item moves 2 to 3, while a
    // removed one moves 4 to 3 and leaves 2 alone. NO_SELECTION stays as it is.
    const auto follow = [&](int index) {
        if (event.kind() == Kind::Add)
            return index + (index >= location);
        return index - (event.kind() == Kind::Remove && index > location);
    };

    std::vector<Selected> selection;
    for (const auto& [index, item] : _selection) {
        // After a reset the old indices mean nothing, so each item is looked up again and dropped
        // if it is gone. Otherwise the entry at the location survives only an Add or an Update.
        if (event.kind() == Kind::Reset) {
            if (const int found = _dataProvider->getItemIndex(item); found >= 0)
                selection.push_back({found, item});
        } else if (index != location || event.kind() == Kind::Add || event.kind() == Kind::Update) {
            selection.push_back({follow(index), item});
        }
    }
    // Moved before the selection, so that a VALUE_COMMIT listener finds both in step. A caret on a
    // removed row passes to the item that takes its place, or to the new last one: with row 4 of
    // five removed it goes to 3. In an emptied list the bound is -1, which is NO_SELECTION.
    setCaret(std::min(follow(_caretIndex), itemCount() - 1), _caretShown);
    setSelection(std::move(selection));
}

void ListBase::ensureIndexIsVisible(int index, Reveal reveal)
{
    // Only the latest wish is kept. commitProperties() leaves it untouched until there is a data
    // group.
    _wanted = {index, reveal};
    invalidateProperties();
}

void ListBase::setCaret(int index, bool shown)
{
    if (index == _caretIndex && shown == _caretShown)
        return;
    _caretIndex = index;
    _caretShown = shown;
    invalidateProperties();
}

std::optional<int> ListBase::caretAfter(int key) const
{
    const DataGroup* group = dataGroup();
    if (!group || itemCount() == 0)
        return std::nullopt;
    const int line = group->columnCount();
    // A page is two lines less than the rows the group holds, but at least one line: 12 rows in 3
    // columns give 6, and 4 rows give 3. The size is made signed first, as the difference may be
    // negative.
    const int page = std::max(int(group->rows().size()) - 2 * line, line);
    const std::map<int, int> steps{
        {Qt::Key_Left, -1},           {Qt::Key_Right, 1},         {Qt::Key_Up, -line},
        {Qt::Key_Down, line},         {Qt::Key_PageUp, -page},    {Qt::Key_PageDown, page},
        {Qt::Key_Home, -itemCount()}, {Qt::Key_End, itemCount()},
    };
    if (!steps.contains(key))
        return std::nullopt;
    // Home and End step by the whole count and rely on this clamp. From NO_SELECTION in a single
    // column, Down leads to 0, and so does Up.
    return std::clamp(_caretIndex + steps.at(key), 0, itemCount() - 1);
}

bool ListBase::navigate(const KeyboardEvent& event)
{
    if (const auto index = caretAfter(event.key())) {
        setCaret(*index, true);
        ensureIndexIsVisible(*index);
        return true;
    }
    if (event.key() != Qt::Key_Space && event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // A held key is still consumed, but chooses only once; repeats would toggle a row on and off.
    if (_caretIndex != NO_SELECTION && !event.isRepeat())
        choose(_caretIndex);
    return true;
}

void ListBase::onRowClick(MouseEvent& event)
{
    const int index = dataGroup()->indexOf(static_cast<DisplayObject*>(event.target()));
    // A click on something other than a row has no index, and a listener may prevent the default
    // to keep a click from choosing.
    if (index == NO_SELECTION || event.isDefaultPrevented())
        return;
    setCaret(index, false);
    choose(index);
}

void ListBase::partAdded(std::string_view name, UIComponent& part)
{
    if (name != "dataGroup")
        return;
    auto& group = dynamic_cast<DataGroup&>(part);
    group.setItemRenderer(_itemRenderer);
    group.setDataProvider(_dataProvider);
    group.addEventListener(MouseEvent::CLICK, this, &ListBase::onRowClick);
    group.addEventListener(RendererEvent::RENDERER_ADD, this,
                           [this](RendererEvent& event) { updateRow(event.renderer(), event.index()); });
    // Rows that the group already has are brought up to date by the next commit.
    invalidateProperties();
}

void ListBase::partRemoved(std::string_view, UIComponent& part)
{
    part.removeEventListeners(this);
}

void ListBase::commitProperties()
{
    SkinnableComponent::commitProperties();
    DataGroup* group = dataGroup();
    if (!group)
        return;
    for (const auto& [index, renderer] : group->rows())
        updateRow(*renderer, index);
    // Taken out before it is served, so that later commits do not scroll back to it. A scroll
    // under way is stopped first, or it could carry the row out of view again.
    if (const auto wanted = std::exchange(_wanted, std::nullopt)) {
        if (auto* scroller = skinPart<Scroller>("scroller"))
            scroller->stopScrolling();
        group->ensureIndexIsVisible(wanted->first, wanted->second);
    }
}

void ListBase::updateRow(DataRenderer& renderer, int index) const
{
    if (auto* row = dynamic_cast<ItemRenderer*>(&renderer)) {
        row->setSelected(std::ranges::count(_selection, index, &Selected::index) > 0);
        row->setShowsCaret(_caretShown && index == _caretIndex);
    }
}

} // namespace platform
