/*
 * Stands in for the keychain with an in-memory map, so that a test can look at the secrets and
 * make reads or writes fail.
 */
#pragma once

#include "platform/runtime/core/Service.h"
#include "platform/runtime/store/Keychain.h"

#include <QMap>

namespace rig {

struct FakeKeychain : platform::Keychain {
    static FakeKeychain& install()
    {
        const auto keychain = std::make_shared<FakeKeychain>();
        platform::Service<Keychain>::install(keychain);
        return *keychain;
    }

    std::optional<QByteArray> read(const QString& name) override
    {
        ++reads;
        // A name never written gives an empty array; nullopt is kept for a failed read.
        return failsToRead ? std::nullopt : std::optional(secrets.value(name));
    }

    bool write(const QString& name, const QByteArray& secret) override
    {
        if (!failsToWrite)
            secrets[name] = secret;
        return !failsToWrite;
    }

    QMap<QString, QByteArray> secrets;
    bool failsToRead = false;
    bool failsToWrite = false;
    int reads = 0;
};

} // namespace rig
