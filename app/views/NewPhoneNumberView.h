#pragma once

#include "app/components/Form.h"
#include "app/views/Page.h"
#include "framework/components/lnf/LnFXComboBox.h"

namespace orvane {

/// Adds a number to the account, which makes the server send a confirmation code to it.
class NewPhoneNumberView : public Page {
    REFLECT(NewPhoneNumberView, "de.tessiform.orvane.views", Page)
public:
    NewPhoneNumberView();

    void onResultEventReceived(const ResultEvent& result) override;

private:
    void showDialingCode();
    void addPhoneNumber();

    std::shared_ptr<LnFXComboBox> _countrySelectionComboBox;
    std::shared_ptr<TextInput> _countryCode = textInput(SoftKeyboardType::Phone);
    std::shared_ptr<TextInput> _phoneNoInput = textInput(SoftKeyboardType::Phone);
};

} // namespace orvane
