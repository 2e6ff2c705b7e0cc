#pragma once

#include "app/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"

namespace orvane {

using Keys = LocalizationKeys;

/// The text for a key in the device's language, with its placeholders filled.
QString localized(const QString& key, const auto&... arguments)
{
    return LocalizationManager::getInstance().getFormatString(key, arguments...);
}

} // namespace orvane
