/*
 * Declares the launcher that opens URLs with the desktop's default programs.
 */
#pragma once

#include "platform/runtime/system/UrlLauncher.h"

namespace platform {

class DesktopUrlLauncher : public UrlLauncher {
public:
    void open(const QString& url) override;
};

} // namespace platform
