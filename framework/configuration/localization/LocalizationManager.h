#pragma once

#include "framework/configuration/localization/ILocalizationManager.h"

namespace platform {
class Locale;
}

namespace sarvint {

class Localization;

/// The way to the process's one localization service.
///
///     LocalizationManager::getInstance().getString(LocalizationKeys::LOC_CANCEL)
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

} // namespace sarvint
