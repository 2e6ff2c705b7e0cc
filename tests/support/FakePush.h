/*
 * Replaces the push extension with one that records operations by name and sends no event for
 * them. The test plays the service's part through confirmRegistration(), confirmUnregistration(),
 * reportError() and deliver(), which dispatch their events at once.
 */
#pragma once

#include "platform/runtime/core/Service.h"
#include "platform/runtime/push/PushExtension.h"

#include <QStringList>

namespace rig {

/// A push extension that answers only when the test says so.
class FakePush : public platform::PushExtension {
public:
    using Notice = platform::PushExtensionEvent;

    /// With a token, the device is registered already.
    static FakePush& install(const QString& token = {})
    {
        const auto fake = std::make_shared<FakePush>();
        fake->token = token;
        platform::Service<PushExtension>::install(fake);
        return *fake;
    }

    void initialize() override { note("initialize"); }
    bool isSupported() const override { return supported; }
    QString version() const override { return "fake"; }
    void registerDevice(const QString& senderId) override { note("register " + senderId); }
    void unregister() override { note("unregister"); }
    QString deviceToken() const override { return token; }

    void confirmRegistration(const QString& newToken = "token")
    {
        // The token changes before the event goes out, so a listener that asks deviceToken()
        // meanwhile gets the new one.
        token = newToken;
        dispatchEvent(Notice(Notice::REGISTER_SUCCESS, "registered"));
    }
    void confirmUnregistration()
    {
        token.clear();
        dispatchEvent(Notice(Notice::UNREGISTERED, "unregistered"));
    }
    void reportError(const QString& text = "refused") { dispatchEvent(Notice(Notice::ERROR, text)); }
    void deliver(const QString& payload = "{}")
    {
        dispatchEvent(Notice(Notice::FOREGROUND_NOTIFICATION, payload));
    }

    bool supported = true;
    /// Makes each operation raise.
    bool broken = false;
    QString token;
    QStringList calls;

private:
    void note(const QString& call)
    {
        // Recorded before the raise, so a broken extension still shows what was tried;
        // registerDevice("42") leaves "register 42".
        calls << call;
        if (broken)
            throw platform::Error("the extension is broken");
    }
};

} // namespace rig
