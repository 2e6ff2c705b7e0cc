#include "app/views/NewPhoneNumberView.h"

#include "app/ResourceAccess.h"
#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/FirstStartView.h"
#include "app/views/PhoneNumbers.h"
#include "app/views/TANView.h"
#include "platform/runtime/collections/ItemList.h"
#include "platform/runtime/locale/Locale.h"

namespace orvane {

NewPhoneNumberView::NewPhoneNumberView() : Page(Keys::LOC_PHONE_NUMBER_TITLE, ResourceAccess::IMAGE_LOGIN_BGR)
{
    const auto countries = std::make_shared<ArrayCollection>();
    for (const Country& country : COUNTRYS)
        countries->addItem(country.name);

    const auto sendPhoneNoButton =
        button(Emphasis::Primary, Keys::LOC_NEXT, this, &NewPhoneNumberView::addPhoneNumber);
    setColumn({
        heading(Keys::LOC_NEW_PHONE_NUMBER_VIEW_HEADING),
        paragraph(localized(Keys::LOC_NEW_PHONE_NUMBER_VIEW_DESCRIPTION)),
        make<LnFXComboBox>(into(_countrySelectionComboBox), with::fillWidth, with::dataProvider(countries),
                           on(Event::CHANGE, this, &NewPhoneNumberView::showDialingCode)),
        make<XHGroup>(with::fillWidth, with::gapDP(8)).holding({_countryCode, _phoneNoInput}),
        space(4),
        sendPhoneNoButton,
        button(Emphasis::Secondary, Keys::LOC_CANCEL, this, restartingAt<FirstStartView>()),
    });
    _countryCode->setWidth(toPX(80));
    submitOnEnter(*_phoneNoInput, *sendPhoneNoButton);
    _countrySelectionComboBox->setSelectedIndex(countryIndexFor(Locale::current().region()));
}

void NewPhoneNumberView::showDialingCode()
{
    if (const int index = _countrySelectionComboBox->selectedIndex(); index >= 0)
        _countryCode->setText("+" + QString::number(COUNTRYS[index].dialingCode));
}

void NewPhoneNumberView::addPhoneNumber()
{
    const auto number = buildPhoneNumber(_countryCode->text(), _phoneNoInput->text());
    if (!number)
        return showError(Keys::LOC_ERROR_INVALID_PHONE_NUMBER);
    storedLogin().setPhoneNumber(*number);
    saveStoredLogin();
    awaitBehindPopup(server().serverAddPhoneNumbers(Session::username, Session::password, *number));
    logger().info("Adding phone number {0}", *number);
}

void NewPhoneNumberView::onResultEventReceived(const ResultEvent& result)
{
    if (succeeded(result)) {
        logger().info("Phone number added successfully");
        application().showNextView(typeOf<TANView>());
    } else if (result.resultCode() == ResultCode::RC_PHONE_NUMBER_EXISTS) {
        logger().info("Phone number already existing and linked to other account");
        showError(Keys::LOC_ERROR_ADD_PHONE_NUMBER_ALREADY_EXISTS);
    } else if (result.resultCode() == ResultCode::RC_BREVALIS_CONNECTION_EXCEPTION) {
        logger().info("Brevalis error");
        showError(Keys::LOC_ERROR_BREVALIS_SERVER_ERROR);
    } else {
        logger().warn("Adding phone number failed");
        showError(Keys::LOC_ERROR_ADD_PHONE_NUMBER_FAILED);
    }
}

} // namespace orvane
