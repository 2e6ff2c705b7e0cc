#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/// The system's place for the application's secrets. A call may wait for the user to unlock it.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// Empty when there is no such entry. None when the keychain gave no answer, which says nothing about
    /// what it holds.
    virtual std::optional<QByteArray> read(const QString& name) = 0;
    /// False when the secret was not stored.
    virtual bool write(const QString& name, const QByteArray& secret) = 0;
};

} // namespace platform
