/*
 * Offers the numbers that the account's devices are linked to, and links this device to the chosen
 * one. The choice goes into the stored login first, because link reads the number from there.
 */
#include "app/views/ExistingPhoneNumberView.h"

#include "app/components/Form.h"
#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "platform/runtime/collections/ItemList.h"

namespace orvane {

ExistingPhoneNumberView::ExistingPhoneNumberView()
{
    const QStringList active = Session::activePhoneNumbers();
    const auto numbers = std::make_shared<ArrayCollection>(ValueList(active.begin(), active.end()));
    const auto sendPhoneNoButton =
        button(Emphasis::Primary, Keys::LOC_NEXT, this, &ExistingPhoneNumberView::linkChosenNumber);
    // Building the column also sets _availablePhoneNumberBox, so the box can be used only after
    // this.
    setColumn({
        heading(Keys::LOC_PHONE_NUMBER_HEADING),
        paragraph(localized(Keys::LOC_PHONE_NUMBER_DESCRIPTION)),
        make<LnFXComboBox>(into(_availablePhoneNumberBox), with::fillWidth, with::dataProvider(numbers)),
        space(4),
        sendPhoneNoButton,
    });
    // Without numbers, the disabled button keeps linkChosenNumber from reading a selection that
    // does not exist. Otherwise the first number is preselected.
    if (active.isEmpty())
        sendPhoneNoButton->setEnabled(false);
    else
        _availablePhoneNumberBox->setSelectedIndex(0);
}

void ExistingPhoneNumberView::linkChosenNumber()
{
    storedLogin().setPhoneNumber(_availablePhoneNumberBox->selectedItem().as<QString>());
    saveStoredLogin();
    link();
}

} // namespace orvane
