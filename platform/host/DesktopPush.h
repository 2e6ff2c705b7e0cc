#pragma once

#include "platform/runtime/net/LineStream.h"
#include "platform/runtime/push/PushExtension.h"

namespace platform {

/// Push through the deployment's gateway: `GET <pushUrl>/<token>/raw` stays open and brings one payload a
/// line. The token is made once for the installation. While the device is registered, a stream that ends is
/// opened again.
class DesktopPush : public PushExtension {
public:
    static constexpr Milliseconds SILENCE_LIMIT = 2min;
    static constexpr Milliseconds FIRST_PAUSE = 1s;
    static constexpr Milliseconds LONGEST_PAUSE = 1min;

    DesktopPush();

    void initialize() override;
    bool isSupported() const override;
    QString version() const override { return "line stream 1"; }

    void registerDevice(const QString& senderId) override;
    void unregister() override;
    QString deviceToken() const override { return _registered ? _token : QString(); }

private:
    void openStream();
    void onStatus(const HttpStatusEvent& event);
    void onLine(const LineEvent& event);
    void completeRegistration();
    void streamEnded(const QString& reason);

    QString _token;
    bool _registered = false;
    LineStream _stream;
    std::optional<Milliseconds> _acceptedAt;
    Milliseconds _pause = FIRST_PAUSE;
    Timer _nextStep;
};

} // namespace platform
