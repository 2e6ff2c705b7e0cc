#pragma once

#include "framework/configuration/localization/ILocalizationManager.h"

namespace platform {
class Locale;
}

namespace sarvint {

class Localization;

/// The way to the process's one localization service.
struct LocalizationManager {
    LocalizationManager() = delete;

    /// Raises once the service exists.
    static ILocalizationManager& setup(const Localization& localization);
    /// Without an earlier `setup`, the service has the framework's texts only.
    static ILocalizationManager& getInstance();

    /// What the locale's language and region call themselves.
    static QString getLanguage(const Locale& locale);
    static QString getRegion(const Locale& locale);
};

/// The text for a key in the device's language, with its placeholders filled.
QString localized(const QString& key, const auto&... arguments)
{
    return LocalizationManager::getInstance().getFormatString(key, arguments...);
}

} // namespace sarvint
