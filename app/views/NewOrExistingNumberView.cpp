#include "app/views/NewOrExistingNumberView.h"

#include "app/ResourceAccess.h"
#include "app/components/Form.h"
#include "app/views/ExistingPhoneNumberView.h"
#include "app/views/NewPhoneNumberView.h"

namespace orvane {

NewOrExistingNumberView::NewOrExistingNumberView()
    : Page(Keys::LOC_PHONE_NUMBER_TITLE, ResourceAccess::IMAGE_LOGIN_BGR)
{
    setColumn({
        heading(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_HEADING),
        paragraph(localized(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_DESCRIPTION)),
        space(4),
        button(Emphasis::Secondary, Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_ADD_NEW_PHONE, this,
               pushing<NewPhoneNumberView>()),
        button(Emphasis::Primary, Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING, this,
               pushing<ExistingPhoneNumberView>()),
    });
}

} // namespace orvane
