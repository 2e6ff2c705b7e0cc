#pragma once

#include <QString>

namespace platform {

/// The device's speaker; a Service.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Starts an embedded WAV file and returns. Where nothing can be heard, nothing happens.
    virtual void play(const QString& asset) = 0;
};

} // namespace platform
