/*
 * Forwards setup and access to LocalizationManagerImpl, which owns the single service, and answers
 * language and region names from small fixed tables without needing that service.
 */
#include "framework/configuration/localization/LocalizationManager.h"

#include "framework/configuration/localization/LocalizationManagerImpl.h"
#include "platform/runtime/locale/Locale.h"

namespace sarvint {

ILocalizationManager& LocalizationManager::setup(const Localization& localization)
{
    return LocalizationManagerImpl::setup(localization);
}

ILocalizationManager& LocalizationManager::getInstance()
{
    return LocalizationManagerImpl::getInstance();
}

QString LocalizationManager::getLanguage(const Locale& locale)
{
    // The lookup is exact and case-sensitive: "de" gives "Deutsch", while a code outside the table
    // gives "unknown language".
    const QHash<QString, QString> names{{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}};
    return names.value(locale.language(), "unknown language");
}

QString LocalizationManager::getRegion(const Locale& locale)
{
    const QHash<QString, QString> names{
        {"GB", "United Kingdom"}, {"US", "United States"}, {"DE", "Deutschland"}, {"FR", "France"}};
    return names.value(locale.region(), "unknown region");
}

} // namespace sarvint
