#pragma once

#include "framework/logic/basics/resources/AbstractUniqueResource.h"

namespace sarvint {

/// A user name and a password. No text form, log line or error shows the password.
class Credentials : public AbstractUniqueResource {
    REFLECT(Credentials, "de.sarvint.logic.communication.credentials", AbstractUniqueResource)

public:
    static constexpr auto PROPERTY_USERNAME = "USERNAME";
    static constexpr auto PROPERTY_PASSWORD = "PASSWORD";

    explicit Credentials(const std::optional<QString>& username = {},
                         const std::optional<QString>& password = {});

    std::optional<QString> username() const { return _username.get(); }
    void setUsername(const std::optional<QString>& username);
    std::optional<QString> password() const { return _password.get(); }
    void setPassword(const std::optional<QString>& password);

    /// Both texts exactly, whereas the order is by the user name alone and ignores case.
    bool equals(const Resource& other) const override;
    PropertyList comparatorProperties() const override { return {PROPERTY_USERNAME}; }
    std::shared_ptr<const ItemComparator> comparator() const override;
    QString toString() const override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    Field<std::optional<QString>> _username{this, PROPERTY_USERNAME, {.readOnly = true}};
    Field<std::optional<QString>> _password{this, PROPERTY_PASSWORD, {.readOnly = true, .secret = true}};
};

class CredentialComparator : public UniqueResourceComparator {
public:
    CredentialComparator() : UniqueResourceComparator(typeOf<Credentials>()) {}
};

} // namespace sarvint
