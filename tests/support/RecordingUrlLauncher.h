#pragma once

#include "platform/runtime/core/Service.h"
#include "platform/runtime/system/UrlLauncher.h"

#include <QStringList>

namespace rig {

/// Notes the links in place of opening them.
struct RecordingUrlLauncher : platform::UrlLauncher {
    /// The result stays valid until another launcher is installed.
    static RecordingUrlLauncher& install()
    {
        const auto launcher = std::make_shared<RecordingUrlLauncher>();
        platform::Service<UrlLauncher>::install(launcher);
        return *launcher;
    }

    void open(const QString& url) override { opened << url; }

    QStringList opened;
};

} // namespace rig
