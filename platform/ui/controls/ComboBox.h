#pragma once

#include "platform/ui/controls/ListBase.h"

namespace platform {

/// A button that names the selected item, and a white list.
class ComboBoxSkin : public Skin {
    REFLECT(ComboBoxSkin, "platform.ui", Skin)
public:
    ComboBoxSkin();

protected:
    void hostAttached() override;
};

/// A choice of one item from a list that drops down. While the list is open, the keys and typed letters move
/// a caret that is only a proposal; the back key and a press elsewhere close the list and do nothing else.
///
/// Skin states: "normal", "open", "disabled". Skin parts: "openButton", which is required, and those of a
/// list, inside a PopUpAnchor.
class ComboBox : public ListBase {
    REFLECT(ComboBox, "platform.ui", ListBase)
public:
    ComboBox();

    bool isDropDownOpen() const { return _open; }
    void openDropDown();
    /// With `commit` the row at the caret becomes the selection.
    void closeDropDown(bool commit);

protected:
    const Type& defaultSkinClass() const override { return typeOf<ComboBoxSkin>(); }
    std::string_view currentSkinState() const override;
    std::vector<std::string_view> requiredParts() const override { return {"openButton"}; }
    void partAdded(std::string_view name, UIComponent& part) override;
    void choose(int index) override;

private:
    void dismiss() { closeDropDown(false); }
    void onKey(KeyboardEvent& event);
    bool typeAhead(const KeyboardEvent& event);

    bool _open = false;
    QString _typed;
    Milliseconds _lastTyped{};
};

} // namespace platform
