#pragma once

#include "platform/runtime/core/Value.h"

#include <QFile>
#include <QProcess>

namespace rig {

/// An X server of the default device's size without a window manager, seen through its frame buffer and
/// worked with xdotool. Programs that are started from now on open their windows there.
class VirtualDesktop {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    VirtualDesktop();
    ~VirtualDesktop();

    platform::Rgb pixel(int x, int y) const { return _pixels[y * WIDTH + x] & 0xFFFFFF; }

    static void xdotool(const QStringList& command);
    /// Runs xdotool, and waits until the picture has changed and come to rest.
    void act(const QStringList& command) const;
    bool awaitRest() const;

private:
    std::vector<platform::Rgb> margins() const;

    QProcess _server;
    QFile _buffer;
    const volatile platform::Rgb* _pixels = nullptr;
};

} // namespace rig
