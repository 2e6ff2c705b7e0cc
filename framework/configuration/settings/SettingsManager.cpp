/*
 * Stores values as bytes in one of two stores, picked by a flag on each call. Writing has two
 * forms, one for serializable objects and one for plain values, and get tries them in that order
 * because the bytes are not marked here. The typed getters convert what get returns.
 * storeVersionMatching reads the settings tree under the application's id and decides by its
 * version whether the caller may use it.
 */
#include "framework/configuration/settings/SettingsManager.h"

#include "framework/configuration/settings/LogfileSettings.h"
#include "framework/logic/basics/serialization/SerializationManager.h"
#include "framework/logic/system/SystemResources.h"

#include <cmath>

namespace sarvint {

SettingsManager::SettingsManager()
{
    registerTypes<SettingsElement, LogfileSettings_V2, MigratableVersion>();
}

std::shared_ptr<SettingsItem> SettingsManager::storeVersionMatching(const MigratableVersion& shouldVersion,
                                                                    bool encrypted)
{
    const char* name = storeName(encrypted);
    // Null for a missing tree as well as for an unreadable one, so both are logged as unversioned.
    auto root = storedRoot(encrypted);
    if (!root) {
        logger().warn("local {0} store unversioned!", name);
        return nullptr;
    }
    const auto version = root->version();
    // A tree without a version is not rejected here: it goes on to the migration check, which then
    // receives null.
    if (version && version->equals(shouldVersion)) {
        logger().debug("local {0} store version up to date", name);
        return root;
    }
    logger().warn("local {0} store version mismatch; should={1} is={2}", name, shouldVersion, version);
    if (!shouldVersion.canMigrateFrom(version.get())) {
        logger().info("no migration path available for {0} store version", name);
        return nullptr;
    }
    logger().info("migration path available for {0} store version", name);
    // Set but not cleared here, and shared by both stores, so a caller that checks both has to
    // look at it after each call.
    _migrationNeeded = true;
    return root;
}

void SettingsManager::resetStore(bool encrypted)
{
    store(encrypted).reset();
}

bool SettingsManager::has(const QString& key, bool encrypted)
{
    return store(encrypted).get(key).has_value();
}

Value SettingsManager::get(const QString& key, bool encrypted)
{
    const auto stored = store(encrypted).get(key);
    logger().debug("Read {0} with {1} bytes from {2} store", key, stored ? Value(stored->size()) : "NULL",
                   storeName(encrypted));
    // An empty value stands for a missing key; has tells the two apart when that matters.
    if (!stored)
        return {};
    try {
        ByteBuffer bytes(*stored);
        return SerializationManager::readSerializable(bytes);
    } catch (const Error& error) {
        logger().warn("try read settings {0} as Serializable failed: {1}", key, error.message());
        // Plain values written by set come this way too. A new buffer starts at the first byte
        // again, whatever the failed attempt consumed. An error raised here reaches the caller.
        return ByteBuffer(*stored).readObject();
    }
}

void SettingsManager::set(const QString& key, const Value& value, bool encrypted)
{
    ByteBuffer bytes;
    if (const auto serializable = value.object<Serializable>())
        SerializationManager::writeSerializable(*serializable, bytes);
    else
        bytes.writeObject(value);
    logger().debug("Writing {0} with {1} bytes to {2} store; value: {3}", key, bytes.length(),
                   storeName(encrypted), value);
    store(encrypted).set(key, bytes.data());
}

void SettingsManager::remove(const QString& key, bool encrypted)
{
    store(encrypted).remove(key);
}

QString SettingsManager::getString(const QString& key, bool encrypted)
{
    return get(key, encrypted).toString();
}

int SettingsManager::getInt(const QString& key, bool encrypted)
{
    const Value value = get(key, encrypted);
    // A bool is converted directly because its text need not be a number. Other values go through
    // text, so 12 and "12" both give 12, and text that is no number gives 0.
    return value.isBool() ? value.as<bool>() : Value(value.toString().toDouble()).as<int>();
}

bool SettingsManager::getBoolean(const QString& key, bool encrypted)
{
    const Value value = get(key, encrypted);
    // Comparing the magnitude with 0 makes NaN false, which a test for "not equal to 0" would not.
    if (value.isNumber())
        return std::abs(value.as<double>()) > 0;
    return !value.isNull() && value != false && value != "";
}

std::shared_ptr<Serializable> SettingsManager::getSerializable(const QString& key, bool encrypted)
{
    return get(key, encrypted).as<std::shared_ptr<Serializable>>();
}

void SettingsManager::printToLog()
{
    for (const QString& key : _plainStore.keys())
        logger().debug("{0} = {1}", key, get(key));
}

LocalStore& SettingsManager::store(bool encrypted)
{
    if (encrypted)
        return _encryptedStore;
    return _plainStore;
}

std::shared_ptr<SettingsItem> SettingsManager::storedRoot(bool encrypted)
{
    try {
        auto root = get(SystemResources::ApplicationID(), encrypted).object<SettingsItem>();
        // Some damage reads as an empty value, which would make every later save fail.
        if (ByteBuffer trial; root)
            SerializationManager::writeSerializable(*root, trial);
        return root;
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace sarvint
