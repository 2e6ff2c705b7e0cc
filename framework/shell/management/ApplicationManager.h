#pragma once

#include "framework/Namespace.h"

namespace sarvint {

class ConnectionManager;
class NavigationManager;
class SettingsManager;
class UploadManager;

/// The way to an application's managers. Each is null where the application has none.
class ApplicationManager {
public:
    virtual ~ApplicationManager() = default;

    virtual NavigationManager* navigationManager() = 0;
    virtual ConnectionManager* connectionManager() = 0;
    virtual UploadManager* uploadManager() = 0;
    virtual SettingsManager* settingsManager() = 0;
};

} // namespace sarvint
