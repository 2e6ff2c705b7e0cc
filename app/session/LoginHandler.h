#pragma once

#include "app/session/ReplyWaiter.h"

namespace orvane {

class LoginResultEvent;
class Page;

/// The login: checks the server's version, logs in, keeps the session and chooses the next screen. A new
/// login replaces one that is under way.
class LoginHandler : public Object, public ResultEventListener {
    REFLECT(LoginHandler, "de.tessiform.orvane", Object)
public:
    static LoginHandler& instance();

    /// The screen shows the wait and the errors, for as long as it is the active one. With `replaceView` a
    /// phone-number screen takes its place instead of covering it.
    void login(const QString& username, const QString& password, Page& view, bool replaceView = false);

    /// Gets only the replies to the login's own two commands.
    void onResultEventReceived(const ResultEvent& result) override;

private:
    LoginHandler() = default;

    void await(CommandId command);
    void checkVersion(const QString& serverVersion);
    void keepSession(const LoginResultEvent& result);
    void showNextScreen(const LoginResultEvent& result, Page& view) const;
    void failToConnect();
    /// Tells why the server refused, and deletes the stored login.
    void refuse(const QString& message);
    Page* activeView() const;

    std::shared_ptr<ReplyWaiter> _waiter = std::make_shared<ReplyWaiter>();
    QString _username;
    QString _password;
    Weak<Page> _view;
    bool _replaceView = false;
};

} // namespace orvane
