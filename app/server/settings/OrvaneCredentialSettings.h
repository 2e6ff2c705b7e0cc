#pragma once

#include "app/Namespace.h"
#include "framework/communication/credentials/CredentialSettings.h"

namespace orvane {

/// The stored login with the account data that the forms show.
class OrvaneCredentialSettings : public CredentialSettings {
    REFLECT(OrvaneCredentialSettings, "de.tessiform.logic.orvane.settings", CredentialSettings)

public:
    using CredentialSettings::CredentialSettings;

    QString phoneNumber() const { return _phoneNumber.get(); }
    void setPhoneNumber(const QString& phoneNumber) { _phoneNumber.set(phoneNumber); }
    QString firstName() const { return _firstName.get(); }
    void setFirstName(const QString& firstName) { _firstName.set(firstName); }
    QString lastName() const { return _lastName.get(); }
    void setLastName(const QString& lastName) { _lastName.set(lastName); }
    QString zip() const { return _zip.get(); }
    void setZip(const QString& zip) { _zip.set(zip); }
    QString street() const { return _street.get(); }
    void setStreet(const QString& street) { _street.set(street); }

    /// The account data too.
    void resetCredentials() override;

private:
    Setting<QString> _phoneNumber{this, "PHONENUMBER", ""};
    Setting<QString> _firstName{this, "FIRSTNAME", ""};
    Setting<QString> _lastName{this, "LASTNAME", ""};
    Setting<QString> _zip{this, "ZIP", ""};
    Setting<QString> _street{this, "STREET", ""};
};

class OrvaneCredentialSettings_V1 : public OrvaneCredentialSettings {
    REFLECT(OrvaneCredentialSettings_V1, "de.tessiform.logic.orvane.settings", OrvaneCredentialSettings)

public:
    static std::shared_ptr<MigratableVersion> VERSION();

    OrvaneCredentialSettings_V1();
};

} // namespace orvane
