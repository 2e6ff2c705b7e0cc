/*
 * Hands four embedded label files to the base class, which reads them all during construction, so
 * a duplicate key raises here.
 */
#include "framework/configuration/localization/BasicsLocalization.h"

#include "framework/configuration/ResourceAccess.h"

namespace sarvint {

BasicsLocalization::BasicsLocalization()
    : Localization({
        {"de_DE", ResourceAccess::LOCALIZATION_DE_DE},
        {"en_US", ResourceAccess::LOCALIZATION_EN_US},
        {"en_GB", ResourceAccess::LOCALIZATION_EN_GB},
        {"fr_FR", ResourceAccess::LOCALIZATION_FR_FR},
    })
{
}

} // namespace sarvint
