#pragma once

#include "platform/runtime/sound/SoundPlayer.h"

namespace platform {

/// Plays through the module "orvane-audio" beside the program, loaded with the first sound. Linked in, Qt
/// Multimedia would add 5 ms and 4 MiB to every start.
class DesktopSound : public SoundPlayer {
public:
    void play(const QString& asset) override;
};

} // namespace platform
