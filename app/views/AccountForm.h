#pragma once

#include "app/components/Form.h"
#include "app/views/Page.h"

namespace orvane {

/// What registering and editing an account share: the rows, their live check, and the button that it enables.
class AccountForm : public Page {
    REFLECT(AccountForm, "de.tessiform.orvane.views", Page)
public:
    static constexpr int MIN_PASSWORD_LENGTH = 4;

protected:
    struct Labels {
        const char* title;
        const char* password;
        const char* confirmation;
        const char* action;
    };

    explicit AccountForm(const Labels& labels);

    /// Lays the rows out, with the action button and the footer below them, and runs the first check.
    void setForm(std::vector<std::shared_ptr<FormRow>> rows, const Elements& footer = {});
    /// Colours the labels.
    virtual bool check();
    virtual void submit() = 0;
    /// Disables the form behind the waiting popup.
    void lock();
    /// Gives the form back to the user, with an error.
    void unlockWithError(const char* key);

    const std::shared_ptr<FormRow> _firstNameTextField = formRow(Keys::LOC_REGISTRATION_VIEW_FIRST_NAME);
    const std::shared_ptr<FormRow> _lastNameTextField = formRow(Keys::LOC_REGISTRATION_VIEW_LAST_NAME);
    const std::shared_ptr<FormRow> _passwordTextField;
    const std::shared_ptr<FormRow> _password2TextField;
    const std::shared_ptr<FormRow> _streetTextField = formRow(Keys::LOC_REGISTRATION_VIEW_STREET);
    const std::shared_ptr<FormRow> _zipTextField = formRow(Keys::LOC_REGISTRATION_VIEW_ZIP);
    const std::shared_ptr<LnFXTextButton> _actionButton;

private:
    void validate() { _actionButton->setEnabled(check()); }
    void setInputEnabled(bool enabled);

    std::vector<std::shared_ptr<FormRow>> _rows;
};

} // namespace orvane
