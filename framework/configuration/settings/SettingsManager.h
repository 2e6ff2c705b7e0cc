#pragma once

#include "framework/configuration/settings/SettingsItem.h"
#include "platform/runtime/store/EncryptedStore.h"

namespace sarvint {

/// Values under keys in the device's plain or encrypted store. Nothing is cached, and every change is written
/// at once. An application keeps one tree of settings in each store, under its id; its manager registers the
/// classes of those trees, so that they can be read.
class SettingsManager : public Object {
    REFLECT(SettingsManager, "de.sarvint.logic.settings", Object)

public:
    static constexpr auto SETTINGS = ".settings";

    SettingsManager();

    /// The stored tree when it has that version, or one to migrate from, which sets `_migrationNeeded`.
    /// Otherwise null, also for a tree that cannot be read.
    std::shared_ptr<SettingsItem> storeVersionMatching(const MigratableVersion& shouldVersion,
                                                       bool encrypted);
    /// Removes all entries, not only the settings.
    void resetStore(bool encrypted);

    bool has(const QString& key, bool encrypted = false);
    Value get(const QString& key, bool encrypted = false);
    /// Takes a serializable object or a plain value.
    void set(const QString& key, const Value& value, bool encrypted = false);
    void remove(const QString& key, bool encrypted = false);

    QString getString(const QString& key, bool encrypted = false);
    int getInt(const QString& key, bool encrypted = false);
    bool getBoolean(const QString& key, bool encrypted = false);
    std::shared_ptr<Serializable> getSerializable(const QString& key, bool encrypted = false);

    /// The plain store only.
    void printToLog();

protected:
    static const char* storeName(bool encrypted) { return encrypted ? "encrypted" : "plain"; }
    /// Whether the store only looks empty, because its key is out of reach for now.
    bool isStoreLocked(bool encrypted) { return encrypted && _encryptedStore.isLocked(); }

    /// For the caller of `storeVersionMatching` to clear.
    bool _migrationNeeded = false;

private:
    LocalStore& store(bool encrypted);
    std::shared_ptr<SettingsItem> storedRoot(bool encrypted);

    PlainStore _plainStore{SETTINGS};
    EncryptedStore _encryptedStore;
};

} // namespace sarvint
