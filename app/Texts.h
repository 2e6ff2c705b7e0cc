#pragma once

#include "app/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"

namespace orvane {

using Keys = LocalizationKeys;

} // namespace orvane
