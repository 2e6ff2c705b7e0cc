#pragma once

#include "app/views/AccountForm.h"

namespace orvane {

/// Creates an account, and logs it in.
class RegistrationView : public AccountForm {
    REFLECT(RegistrationView, "de.tessiform.orvane.views", AccountForm)
public:
    RegistrationView();

    void onResultEventReceived(const ResultEvent& result) override;

private:
    bool check() override;
    void submit() override;

    const std::shared_ptr<FormRow> _emailTextField =
        formRow(Keys::LOC_REGISTRATION_VIEW_EMAIL, FormRow::Kind::Email);
};

} // namespace orvane
