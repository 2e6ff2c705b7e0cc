#include "framework/communication/credentials/Credentials.h"

namespace sarvint {

Credentials::Credentials(const std::optional<QString>& username, const std::optional<QString>& password)
{
    setUsername(username);
    setPassword(password);
}

void Credentials::setUsername(const std::optional<QString>& username)
{
    _username.property()->setValue(username);
}

void Credentials::setPassword(const std::optional<QString>& password)
{
    _password.property()->setValue(password);
}

bool Credentials::equals(const Resource& other) const
{
    const auto* credentials = dynamic_cast<const Credentials*>(&other);
    return credentials && username() == credentials->username() && password() == credentials->password();
}

std::shared_ptr<const ItemComparator> Credentials::comparator() const
{
    static const auto& comparator = *new std::shared_ptr(std::make_shared<CredentialComparator>());
    return comparator;
}

QString Credentials::toString() const
{
    return AbstractUniqueResource::toString()
           + formatText("{_username={0},_password={1}}", _username, _password);
}

} // namespace sarvint
