/*
 * Builds the form that the account screens share and decides when its action button can be
 * pressed. setForm takes the rows, and from then on a change in a required row runs check, whose
 * result enables the button. lock and unlockWithError switch the rows and the button together
 * around a request.
 */
#include "app/views/AccountForm.h"

#include "app/ResourceAccess.h"

namespace orvane {

AccountForm::AccountForm(const Labels& labels)
    : Page(labels.title, ResourceAccess::IMAGE_LOGIN_BGR),
      _passwordTextField(formRow(labels.password, FormRow::Kind::Password)),
      _password2TextField(formRow(labels.confirmation, FormRow::Kind::Password)),
      _actionButton(button(Emphasis::Primary, labels.action, this, &AccountForm::submit))
{
}

void AccountForm::setForm(std::vector<std::shared_ptr<FormRow>> rows, const Elements& footer)
{
    _rows = std::move(rows);
    for (const auto& row : _rows) {
        submitOnEnter(row->input(), *_actionButton);
        // Street and zip are optional and have no part in check.
        if (row != _streetTextField && row != _zipTextField)
            row->input().addEventListener(Event::CHANGE, this, &AccountForm::validate);
    }

    const auto hint = paragraph(localized(Keys::LOC_REGISTRATION_VIEW_OPTIONAL));
    hint->setCustomFontSize(FontManager::SIZE_ID_SMALL);
    Elements column(_rows.begin(), _rows.end());
    column.insert(column.end(), {hint, _actionButton});
    column.insert(column.end(), footer.begin(), footer.end());
    setColumn(std::move(column));
    validate();
}

bool AccountForm::check()
{
    const QString password = _passwordTextField->text();
    // The inner result goes on to the outer call, so both password rows get the same mark. "abc"
    // typed twice fails with 3 characters against the minimum of 4, while "abcd" typed twice
    // passes.
    bool valid = _passwordTextField->markValid(_password2TextField->markValid(
        password == _password2TextField->text() && password.size() >= MIN_PASSWORD_LENGTH));
    for (const auto& name : {_firstNameTextField, _lastNameTextField})
        valid &= name->markValid(!name->text().isEmpty());
    return valid;
}

void AccountForm::lock()
{
    setInputEnabled(false);
    showWaitingPopup(true);
}

void AccountForm::unlockWithError(const char* key)
{
    setInputEnabled(true);
    showError(key);
}

void AccountForm::setInputEnabled(bool enabled)
{
    for (const auto& row : _rows)
        row->input().setEnabled(enabled);
    _actionButton->setEnabled(enabled);
}

} // namespace orvane
