/*
 * Ties three locales to one label file each, and passes the framework's own texts along as a list
 * with a single entry.
 */
#include "app/OrvaneLocalization.h"

#include "app/ResourceAccess.h"
#include "framework/configuration/localization/BasicsLocalization.h"

namespace orvane {

OrvaneLocalization::OrvaneLocalization()
    : Localization({{"de_DE", ResourceAccess::LOCALIZATION_DE_DE},
                    {"en_US", ResourceAccess::LOCALIZATION_EN_US},
                    {"en_GB", ResourceAccess::LOCALIZATION_EN_GB}},
                   {BasicsLocalization()})
{
}

} // namespace orvane
