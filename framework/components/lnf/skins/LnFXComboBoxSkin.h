#pragma once

#include "framework/components/xtension/XComboBox.h"
#include "framework/components/xtension/event/ItemSelectedEvent.h"

namespace sarvint {

class XButton;

/// The selected item beside an open button. Each opening builds a new pop-up, and closing frees it.
///
/// Styles: "borderColor" for the button, "dropShadowVisible" (true), and the four paddings for the item.
class LnFXComboBoxSkin : public Skin {
    REFLECT(LnFXComboBoxSkin, "de.sarvint.components.lnf.skins", Skin)
public:
    static constexpr int ROW_HEIGHT_DP = 48;

    LnFXComboBoxSkin();

    XComboBox* hostComponent() const { return host<XComboBox>(); }
    void handleSelect(ItemSelectedEvent& event);

protected:
    void hostAttached() override;
    void stateChanged() override;
    void styleChanged(StyleName name) override;
    void commitProperties() override;
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;

private:
    void createPopUp();
    void destroyPopUp();
    void styleOpenButton();
    void showSelection();
    void textAndButtonGroup_mouseDownHandler(MouseEvent& event);

    std::shared_ptr<XButton> _openButton;
    std::shared_ptr<DataGroup> _selectedElementRenderer;
    std::shared_ptr<ArrayCollection> _selectedElement = std::make_shared<ArrayCollection>();
    std::shared_ptr<VerticalLayout> _selectedElementLayout = std::make_shared<VerticalLayout>();
    std::shared_ptr<Group> _popUpGroup;
    bool _paddingChanged = false;
};

} // namespace sarvint
