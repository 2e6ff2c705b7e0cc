/*
 * Links the device to the stored phone number and acts on the reply. link hands its command to
 * awaitBehindPopup, and the reply comes in through onResultEventReceived. A subclass must store
 * the number before it calls link.
 */
#include "app/views/LinkingPage.h"

#include "app/ResourceAccess.h"
#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/MessageListView.h"

namespace orvane {

LinkingPage::LinkingPage() : Page(Keys::LOC_PHONE_NUMBER_TITLE, ResourceAccess::IMAGE_LOGIN_BGR) {}

void LinkingPage::link()
{
    awaitBehindPopup(
        server().serverLink(Session::username, Session::password, {storedLogin().phoneNumber()}));
}

void LinkingPage::onResultEventReceived(const ResultEvent& result)
{
    const QString number = storedLogin().phoneNumber();
    // The device id is the push token, which stays out of the log.
    if (succeeded(result)) {
        logger().info("Linked phone nr. {0} with device id ***", number);
        // Success makes the messages the first view, while a failure leaves this screen open with
        // an error.
        application().setFirstView(typeOf<MessageListView>());
    } else {
        logger().error("Link phone nr. {0} with device id *** failed", number);
        showError(Keys::LOC_LINK_ERROR);
    }
}

} // namespace orvane
