#include "app/server/settings/OrvaneCredentialSettings.h"

namespace orvane {

void OrvaneCredentialSettings::resetCredentials()
{
    CredentialSettings::resetCredentials();
    for (auto* setting : {&_phoneNumber, &_firstName, &_lastName, &_zip, &_street})
        setting->set(setting->valueDefault());
}

std::shared_ptr<MigratableVersion> OrvaneCredentialSettings_V1::VERSION()
{
    return std::make_shared<MigratableVersion>(0, 0, 1);
}

OrvaneCredentialSettings_V1::OrvaneCredentialSettings_V1() : OrvaneCredentialSettings(VERSION()) {}

} // namespace orvane
