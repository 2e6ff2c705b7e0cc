/*
 * Lays out the welcome screen, whose two buttons open the login and the registration.
 */
#include "app/views/FirstStartView.h"

#include "app/ResourceAccess.h"
#include "app/components/Form.h"
#include "app/views/LoginView.h"
#include "app/views/RegistrationView.h"

namespace orvane {

FirstStartView::FirstStartView() : Page(Keys::LOC_APP_TITLE, ResourceAccess::IMAGE_LOGIN_BGR)
{
    // The logo shares a group with its padding, so hiding the group frees the whole space. It
    // shows from a height of 420 dp upwards and is hidden at 419. The listener below captures a
    // bare pointer and so does not keep the group alive.
    const auto brand =
        make<XVGroup>(with::fillWidth, with::paddingTopDP(32), with::paddingBottomDP(24)).holding({logo(64)});
    // Lying down, a phone has room for the buttons only without the logo.
    addEventListener(RESIZE, brand.get(),
                     [this, brand = brand.get()] { brand->setPresent(height() >= toPX(420)); });
    setColumn({
        brand,
        heading(Keys::LOC_FIRST_START_VIEW_HEADING),
        paragraph(localized(Keys::LOC_FIRST_START_VIEW_DESCRIPTION)),
        space(4),
        button(Emphasis::Primary, Keys::LOC_FIRST_START_VIEW_LOGIN, this, pushing<LoginView>()),
        button(Emphasis::Secondary, Keys::LOC_FIRST_START_VIEW_REGISTER, this, pushing<RegistrationView>()),
    });
}

} // namespace orvane
