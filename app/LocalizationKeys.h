/*
 * Gathers the strings by which the screens ask for their texts. A value is a lookup key that
 * happens to read like English; what the user sees is the label stored for it in the current
 * locale. Changing a value therefore cuts it off from its labels, while rewording a screen is done
 * in the label files. Constants with equal values share one label.
 */
#pragma once

#include "app/Namespace.h"

namespace orvane {

/// The app's text keys. Each needs a label in all three of its label files (Main.xml), unless the framework's
/// files have one.
struct LocalizationKeys {
    // The struct is only a scope for constants, so an attempt to make an object of it fails to
    // compile.
    LocalizationKeys() = delete;

    // Header titles that are no headings; a phone's header takes about twenty letters
    static constexpr auto LOC_APP_TITLE = "Orvane";
    // Orvane::updateHeaderContent() passes the active view's name() through localized(), so a view
    // shows this title by carrying the key as its name.
    static constexpr auto LOC_PHONE_NUMBER_TITLE = "Phone number";
    static constexpr auto LOC_MESSAGE_LIST_VIEW_TITLE = "Messages";
    static constexpr auto LOC_MESSAGE_DETAIL_VIEW_TITLE = "Message Details";

    // Menu and common buttons
    static constexpr auto LOC_NEXT = "Next";
    static constexpr auto LOC_CANCEL = "Cancel";
    // Written as one word, unlike its neighbours: the key is a mere identifier here, and the
    // wording comes from the label.
    static constexpr auto LOC_LEGAL_NOTICE = "LegalNotice";
    static constexpr auto LOC_LOGOUT = "Logout";
    static constexpr auto LOC_EXIT = "Exit";

    // Session
    static constexpr auto LOC_SERVER_CONECTION_FAILURE =
        "Connection to Orvane Server could not be established.";
    // The key is the whole string, so the beginning it shares with the next one does not tie their
    // labels together.
    static constexpr auto LOC_LOGIN_FAILED = "Login failed";
    static constexpr auto LOC_ERROR_WRONG_CREDENTIALS = "Login failed, wrong username or password.";
    static constexpr auto LOC_ERROR_SERVER_VERSION_MISMATCH =
        "The Orvane App runs with an outdated Version. Please perform an update of the app.";
    static constexpr auto LOC_DEVICE_REGISTRATION_FAILED = "Device registration failed";
    static constexpr auto LOC_DEVICE_REGISTRATION_FAILED_MESSAGE =
        "Application server device registration failed";

    // First start
    static constexpr auto LOC_FIRST_START_VIEW_HEADING = "Login/Registration";
    // The compiler joins adjacent literals without a separator, so the space before the closing
    // quote belongs to the key and has to appear in the label files too.
    static constexpr auto LOC_FIRST_START_VIEW_DESCRIPTION =
        "To use the app you need an active account. If you already have an account, you can use that "
        "otherwise you have to create a new account.";
    static constexpr auto LOC_FIRST_START_VIEW_LOGIN = "Use existing account";
    static constexpr auto LOC_FIRST_START_VIEW_REGISTER = "Create new user";

    // Login
    static constexpr auto LOC_LOGIN_VIEW_HEADING = "Orvane Login";
    static constexpr auto LOC_USERNAME = "Username";
    // Equal to LOC_REGISTRATION_VIEW_PASSWORD, so login and registration show the same label;
    // wording them apart takes a new value for one of them.
    static constexpr auto LOC_PASSWORD = "Password";
    static constexpr auto LOC_REMEMBER_CREDENTIALS = "Remember credentials";
    static constexpr auto LOC_LOGIN = "Login";
    static constexpr auto LOC_LOGIN_VIEW_FORGOT_PASSWORD = "Forgot password?";
    static constexpr auto LOC_LOGIN_VIEW_INSERT_EMAIL =
        "Please enter a valid E-Mail address in the username field";
    // {0} marks the place of the e-mail address. A translation may move it within the sentence,
    // but a label without it would lose the address.
    static constexpr auto LOC_LOGIN_VIEW_RESET_PASSWORD =
        "Control your E-Mail Address ({0}) for further instructions.";
    // Look this up with {0} still in it: a string with the address already filled in is a
    // different key.
    static constexpr auto LOC_LOGIN_VIEW_PASSWORD_RESET_UNKNOWN_ACCOUNT =
        "The Account with the e-mail: {0} does not exist.";

    // Registration
    static constexpr auto LOC_REGISTRATION_VIEW_HEADING = "Create Account";
    static constexpr auto LOC_REGISTRATION_VIEW_FIRST_NAME = "First Name";
    static constexpr auto LOC_REGISTRATION_VIEW_LAST_NAME = "Last Name";
    static constexpr auto LOC_REGISTRATION_VIEW_EMAIL = "E-Mail";
    static constexpr auto LOC_REGISTRATION_VIEW_PASSWORD = "Password";
    static constexpr auto LOC_REGISTRATION_VIEW_CONFIRM_PASSWORD = "Confirm Password";
    // The asterisk is part of the key and points to the footnote in
    // LOC_REGISTRATION_VIEW_OPTIONAL. A label without it would no longer show that the field may
    // stay empty.
    static constexpr auto LOC_REGISTRATION_VIEW_STREET = "Street (*)";
    static constexpr auto LOC_REGISTRATION_VIEW_ZIP = "ZIP (*)";
    static constexpr auto LOC_REGISTRATION_VIEW_OPTIONAL = "(*) optional";
    static constexpr auto LOC_REGISTRATION_REGISTER_BUTTON = "Register";
    static constexpr auto LOC_ERROR_REGISTRATION_FAILED = "Registration failed";
    static constexpr auto LOC_ERROR_REGISTRATION_ACCOUNT_EXISTS =
        "Registration failed. Account already exists.";

    // Account
    static constexpr auto LOC_EDIT_ACCOUNT_VIEW_HEADING = "Edit Account";
    static constexpr auto LOC_EDIT_ACCOUNT_VIEW_PASSWORD = "New password";
    // Differs in value from LOC_REGISTRATION_VIEW_CONFIRM_PASSWORD, so the two forms can be worded
    // independently.
    static constexpr auto LOC_EDIT_ACCOUNT_VIEW_CONFIRM_PASSWORD = "Confirm new password";
    static constexpr auto LOC_EDIT_ACCOUNT_VIEW_UPDATE_BUTTON = "Update Account";
    static constexpr auto LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON = "Delete Account";
    static constexpr auto LOC_EDIT_ACCOUNT_VIEW_DELETE_WARNING =
        "Do you really want to delete your account and all of your messages? This can not be undone.";
    static constexpr auto LOC_ERROR_ACCOUNT_UPDATE_FAILED = "Account update failed";
    static constexpr auto LOC_ERROR_ACCOUNT_DELETE_FAILED = "Account could not be deleted";

    // Linking a phone number
    static constexpr auto LOC_NEW_OR_EXISTING_NUMBER_VIEW_HEADING = "Link device with phone number";
    // Rewrapping these pieces must leave the joined string unchanged: the second one both begins
    // and ends with a space.
    static constexpr auto LOC_NEW_OR_EXISTING_NUMBER_VIEW_DESCRIPTION =
        "To use push notifications, the device must be associated with a phone number. Do you want to"
        " link the unit with a previously registered phone number or add a new phone number to your "
        "account.";
    static constexpr auto LOC_NEW_OR_EXISTING_NUMBER_VIEW_ADD_NEW_PHONE =
        "Add new phone number to your account";
    static constexpr auto LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING =
        "Use already registered phone number";
    // Same value as LOC_NEW_OR_EXISTING_NUMBER_VIEW_HEADING, so both steps of the linking stand
    // under one heading and one label.
    static constexpr auto LOC_PHONE_NUMBER_HEADING = "Link device with phone number";
    static constexpr auto LOC_PHONE_NUMBER_DESCRIPTION =
        "Please select the phone number to which your device should be linked to.";
    static constexpr auto LOC_NEW_PHONE_NUMBER_VIEW_HEADING = "Add phone number";
    // Translations have to keep the hint about the leading zero: a number written 0123 is to be
    // typed as 123.
    static constexpr auto LOC_NEW_PHONE_NUMBER_VIEW_DESCRIPTION =
        "A valid phone number is required for activating your account. Please enter your phone number"
        " without leading zero and click on next.";
    static constexpr auto LOC_TAN_VIEW_HEADING = "Confirmation Code";
    static constexpr auto LOC_TAN_VIEW_DESCRIPTION = "Please enter the confirmation code sent by SMS";
    static constexpr auto LOC_ERROR_INVALID_PHONE_NUMBER = "Please enter a valid phone number";
    static constexpr auto LOC_ERROR_ADD_PHONE_NUMBER_FAILED = "Adding phone number failed, server error.";
    // Kept apart from the general failure above, because here the user can act on the cause by
    // entering a different number.
    static constexpr auto LOC_ERROR_ADD_PHONE_NUMBER_ALREADY_EXISTS =
        "Phone number is already used by other account.";
    static constexpr auto LOC_ERROR_BREVALIS_SERVER_ERROR = "Brevalis connection error";
    static constexpr auto LOC_ERROR_WRONG_TAN = "Wrong confirmation code";
    static constexpr auto LOC_LINK_ERROR = "Linking of device with phone number failed";

    // Message list
    static constexpr auto LOC_REFRESH_BUTTON_UPDATE = "Update messages";
    static constexpr auto LOC_FETCHING_MESSAGES = "Fetching messages";
    // This and LOC_MESSAGE_LIST_VIEW_GET_MESSAGES_FAILED are different strings for much the same
    // event, so a change of wording may concern both labels.
    static constexpr auto LOC_FETCHING_MESSAGES_FAILED = "Fetching messages failed";
    static constexpr auto LOC_MESSAGE_LIST_VIEW_GET_MESSAGES_FAILED = "Could not get messages";
};

} // namespace orvane
