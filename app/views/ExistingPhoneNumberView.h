#pragma once

#include "app/views/LinkingPage.h"
#include "framework/components/lnf/LnFXComboBox.h"

namespace orvane {

/// Links the device to a number that another device of the account is linked to.
class ExistingPhoneNumberView : public LinkingPage {
    REFLECT(ExistingPhoneNumberView, "de.tessiform.orvane.views", LinkingPage)
public:
    ExistingPhoneNumberView();

private:
    void linkChosenNumber();

    std::shared_ptr<LnFXComboBox> _availablePhoneNumberBox;
};

} // namespace orvane
