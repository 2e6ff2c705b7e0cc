#pragma once

#include "app/components/Form.h"
#include "app/views/Page.h"
#include "framework/communication/credentials/CredentialSettings.h"
#include "framework/components/lnf/LnFXCheckBox.h"

namespace orvane {

/// Takes the e-mail address and the password, and logs in by itself when a login is stored.
class LoginView : public Page {
    REFLECT(LoginView, "de.tessiform.orvane.views", Page)
public:
    LoginView();

    /// Fills the form from the stored login.
    void setCredentialsSettings(const CredentialSettings& settings);

    bool doInitialize() override;
    bool doDeinitialize() override;
    /// The reply to the password reset.
    void onResultEventReceived(const ResultEvent& result) override;

private:
    QString username() const { return _usernameInput->text().toLower(); }
    void updateSubmitButton();
    void submit();
    void requestPasswordReset();

    std::shared_ptr<FormRow> _usernameInput = formRow(Keys::LOC_USERNAME, FormRow::Kind::Email);
    std::shared_ptr<FormRow> _passwordInput = formRow(Keys::LOC_PASSWORD, FormRow::Kind::Password);
    std::shared_ptr<LnFXCheckBox> _rememberCredentialsCheckBox;
    std::shared_ptr<LnFXTextButton> _submitButton;
};

} // namespace orvane
