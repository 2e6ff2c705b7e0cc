#pragma once

#include "platform/ui/controls/ListBase.h"

namespace platform {

/// The rows in a scroller, without a background.
class ListSkin : public Skin {
    REFLECT(ListSkin, "platform.ui", Skin)
public:
    ListSkin();
};

/// A scrolling list. A tap, Space or Enter selects a row, or toggles it where several may be selected; the
/// arrow keys move only the caret.
///
/// Presses bubble up to the list. One that turns into scrolling ends there as PRESS_CANCELED.
class List : public ListBase {
    REFLECT(List, "platform.ui", ListBase)
public:
    List();

    const std::shared_ptr<Layout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<Layout> layout);

    bool allowMultipleSelection() const { return _allowMultipleSelection; }
    /// Switching it off keeps the row that was selected last.
    void setAllowMultipleSelection(bool allow);
    void setSelectedIndices(const std::vector<int>& indices);

protected:
    const Type& defaultSkinClass() const override { return typeOf<ListSkin>(); }
    void choose(int index) override;
    void partAdded(std::string_view name, UIComponent& part) override;

private:
    void onFocus(FocusEvent& event);
    void onKey(KeyboardEvent& event);

    std::shared_ptr<Layout> _layout = std::make_shared<VerticalLayout>();
    bool _allowMultipleSelection = false;
};

} // namespace platform
