#pragma once

#include "platform/ui/containers/DataGroup.h"
#include "platform/ui/core/Skin.h"

namespace platform {

class IndexChangeEvent : public Event {
public:
    static constexpr EventType<IndexChangeEvent> CHANGE{"change"};

    IndexChangeEvent(int oldIndex, int newIndex)
        : Event(CHANGE.name), _oldIndex(oldIndex), _newIndex(newIndex)
    {
    }

    int oldIndex() const { return _oldIndex; }
    int newIndex() const { return _newIndex; }

private:
    int _oldIndex;
    int _newIndex;
};

/// Empty for no item.
QString itemToLabel(const Value& item);

/// The row of a list that was given no renderer: the item as one line of text.
class LabelItemRenderer : public ItemRenderer {
    REFLECT(LabelItemRenderer, "platform.ui", ItemRenderer)
public:
    LabelItemRenderer();
};

/// Items, a selection among them, and a caret for the keyboard. Selection and caret stay with their items
/// when the list changes.
///
/// IndexChangeEvent::CHANGE tells of each row that the user chooses, even one that is selected already.
/// Skin parts, both optional: "dataGroup", "scroller". Bindable: "itemRenderer".
class ListBase : public SkinnableComponent {
    REFLECT(ListBase, "platform.ui", SkinnableComponent)
public:
    /// The selection has changed, for whatever reason.
    static constexpr EventType<Event> VALUE_COMMIT{"valueCommit"};
    static constexpr int NO_SELECTION = -1;

    ListBase();

    const std::shared_ptr<ItemList>& dataProvider() const { return _dataProvider; }
    /// Clears the selection.
    void setDataProvider(std::shared_ptr<ItemList> items);
    const std::shared_ptr<ClassFactory>& itemRenderer() const { return _itemRenderer; }
    void setItemRenderer(std::shared_ptr<ClassFactory> factory);

    /// Of several, the one that was selected last.
    int selectedIndex() const { return _selection.empty() ? NO_SELECTION : _selection.back().index; }
    Value selectedItem() const { return _selection.empty() ? Value() : _selection.back().item; }
    /// An index that no item has selects nothing.
    virtual void setSelectedIndex(int index) { select({index}); }
    /// In the order in which they were selected.
    std::vector<int> selectedIndices() const;
    ValueList selectedItems() const;

    int caretIndex() const { return _caretIndex; }
    void ensureIndexIsVisible(int index, Reveal reveal = Reveal::Nearest);
    DataGroup* dataGroup() const { return skinPart<DataGroup>("dataGroup"); }

protected:
    int itemCount() const { return _dataProvider ? _dataProvider->length() : 0; }
    void select(const std::vector<int>& indices);
    /// The user has chosen a row, by a tap or by a key.
    virtual void choose(int index) = 0;

    void setCaret(int index, bool shown);
    /// Where an arrow, page, Home or End key takes the caret; none for another key.
    std::optional<int> caretAfter(int key) const;
    /// Moves the caret or chooses its row. False for a key that does neither.
    bool navigate(const KeyboardEvent& event);

    void partAdded(std::string_view name, UIComponent& part) override;
    void partRemoved(std::string_view name, UIComponent& part) override;
    void commitProperties() override;

private:
    struct Selected {
        int index;
        Value item;

        bool operator==(const Selected&) const = default;
    };

    void setSelection(std::vector<Selected> selection);
    void onCollectionChange(CollectionEvent& event);
    void onRowClick(MouseEvent& event);
    void updateRow(DataRenderer& renderer, int index) const;

    std::shared_ptr<ItemList> _dataProvider;
    std::shared_ptr<ClassFactory> _itemRenderer = factoryOf<LabelItemRenderer>();
    std::vector<Selected> _selection;
    int _caretIndex = NO_SELECTION;
    bool _caretShown = false;
    /// Waits for the skin, whose data group may not exist yet.
    std::optional<std::pair<int, Reveal>> _wanted;
};

} // namespace platform
