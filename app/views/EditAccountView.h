#pragma once

#include "app/views/AccountForm.h"

namespace orvane {

/// Changes or deletes the account. What the server accepts reaches the session and the stored login even when
/// the screen has left by then.
class EditAccountView : public AccountForm {
    REFLECT(EditAccountView, "de.tessiform.orvane.views", AccountForm)
public:
    EditAccountView();

private:
    void submit() override;
    void askToDelete();
    void deleteAccount();

    std::shared_ptr<ReplyWaiter> _update = std::make_shared<ReplyWaiter>();
    std::shared_ptr<ReplyWaiter> _deletion = std::make_shared<ReplyWaiter>();
};

} // namespace orvane
