#pragma once

#include "platform/runtime/store/LocalStore.h"

namespace platform {

/// The application's encrypted and authenticated store. Its key is random, and lies in the system's keychain,
/// or in a file that only the user can read where no keychain answers. Without its key it reads as empty.
///
/// The file says where its key lies, so reading asks the keychain only when that once took the key, and a
/// system without one never waits for it at the start.
class EncryptedStore : public LocalStore {
public:
    EncryptedStore();

    /// Whether the content is hidden because the keychain does not give the key. It may do so at the next
    /// start, so this is no reason to `reset`. A change replaces the hidden content.
    bool isLocked();

private:
    void write(const QByteArray& content) override;
    std::optional<QByteArray> unwrap(const QByteArray& stored) override;

    enum class IfAbsent { Leave, Create };
    // Both are empty when there is no key.
    QByteArray keychainKey(IfAbsent ifAbsent);
    QByteArray fileKey(IfAbsent ifAbsent) const;

    File _keyFile;
    /// The keychain may prompt or keep us waiting, so it is asked once.
    bool _keychainAsked = false;
    std::optional<QByteArray> _keychainAnswer;
};

} // namespace platform
