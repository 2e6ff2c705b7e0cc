/*
 * Sends the typed code to the server and, once it is accepted, starts linking the device. Both
 * replies arrive in onResultEventReceived(), where _confirmed tells them apart: while it is false
 * a reply judges the code, afterwards it goes to LinkingPage. A refused code leaves the field
 * editable for another try.
 */
#include "app/views/TANView.h"

#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/FirstStartView.h"

namespace orvane {
namespace {

/// Whether the server never gave its verdict. A 404 is the only result that is no URLResultEvent.
bool failedInTransport(const ResultEvent& result)
{
    const auto& code = result.resultCode();
    // An unreadable reply counts too, so that it is not reported as a wrong code.
    return !dynamic_cast<const URLResultEvent*>(&result) || code == ResultCode::RC_IO_ERROR
           || code == ResultCode::RC_SECURITY_ERROR || code == ResultCode::RC_INVALID_MESSAGE_FORMAT;
}

} // namespace

TANView::TANView()
{
    const auto checkTanButton = button(Emphasis::Primary, Keys::LOC_NEXT, this, &TANView::next);
    setColumn({
        heading(Keys::LOC_TAN_VIEW_HEADING),
        paragraph(localized(Keys::LOC_TAN_VIEW_DESCRIPTION)),
        _tanInputTextArea,
        space(4),
        checkTanButton,
        button(Emphasis::Secondary, Keys::LOC_CANCEL, this, restartingAt<FirstStartView>()),
    });
    submitOnEnter(*_tanInputTextArea, *checkTanButton);
}

void TANView::next()
{
    if (_confirmed)
        return link();
    // Lower case goes out whatever was typed: "AB12" is sent as "ab12".
    awaitBehindPopup(server().serverConfirmPhoneNumber(Session::username, Session::password,
                                                       storedLogin().phoneNumber(),
                                                       _tanInputTextArea->text().toLower()));
}

void TANView::onResultEventReceived(const ResultEvent& result)
{
    if (_confirmed) {
        LinkingPage::onResultEventReceived(result);
    } else if (succeeded(result)) {
        logger().info("TAN accepted, start linking");
        // Set before link(), because the reply to the link comes back to this handler and would
        // otherwise be taken for a second verdict on the code.
        _confirmed = true;
        _tanInputTextArea->setEnabled(false);
        link();
    } else if (failedInTransport(result)) {
        showError(Keys::LOC_SERVER_CONECTION_FAILURE);
    } else {
        logger().info("Wrong TAN entered");
        showError(Keys::LOC_ERROR_WRONG_TAN);
    }
}

} // namespace orvane
