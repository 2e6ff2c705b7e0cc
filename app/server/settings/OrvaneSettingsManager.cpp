#include "app/server/settings/OrvaneSettingsManager.h"

#include "framework/logic/system/SystemResources.h"

#include <QScopedValueRollback>

#include <utility>

namespace orvane {

template<class Root>
Root& OrvaneSettingsManager::Tree<Root>::loaded() const
{
    if (!root)
        throw Error("The settings are not loaded yet.");
    return *root;
}

OrvaneSettingsManager& OrvaneSettingsManager::instance()
{
    static auto& manager = *new OrvaneSettingsManager;
    return manager;
}

OrvaneSettingsManager::OrvaneSettingsManager()
{
    registerTypes<OrvaneSettingsEncrypted_V1, OrvaneCredentialSettings_V1, Credentials,
                  OrvaneSettingsPlain_V1, OrvaneLogfileSettings_V1>();
    // Last, so that what other listeners change on the same notice is written too.
    for (const auto notice : {Runtime::EXITING, Runtime::DEACTIVATE})
        Runtime::instance().addEventListener(notice, this, &OrvaneSettingsManager::savePendingNow,
                                             {.priority = -1});
}

void OrvaneSettingsManager::init()
{
    load(_encrypted);
    load(_plain);
}

template<class Root>
void OrvaneSettingsManager::load(Tree<Root>& tree)
{
    const char* name = storeName(tree.encrypted);
    const auto stored = storeVersionMatching(*Root::VERSION(), tree.encrypted);
    const bool migrate = std::exchange(_migrationNeeded, false);
    if (const auto root = std::dynamic_pointer_cast<Root>(stored); root && !migrate) {
        tree.root = root;
        logger().debug("{0}", root);
        return;
    }

    tree.root = std::make_shared<Root>();
    if (!stored && isStoreLocked(tree.encrypted)) {
        logger().warn("{0} store is locked; keeping it for the next start", name);
        return;
    }
    if (!stored) {
        logger().warn("resetting {0} store", name);
    } else if (!migrate) {
        logger().error("{0} settings in right version but cannot get read as {1}; reset local store", name,
                       typeOf<Root>().name());
    } else if (tree.root->migrate(*stored)) {
        logger().info("migration of {0} settings from {1} to {2} successful", name, stored->version(),
                      tree.root->version());
    } else {
        logger().error("migration of {0} settings from {1} to {2} failed; new defaults will be set", name,
                       stored->version(), tree.root->version());
    }
    resetStore(tree.encrypted);
    if (migrate)
        saveSettings(/*coalesce=*/false, tree.encrypted, !tree.encrypted);
}

OrvaneCredentialSettings& OrvaneSettingsManager::getCredentialSettings() const
{
    return _encrypted.loaded().credentialSettings();
}

LogfileSettings_V2& OrvaneSettingsManager::getLogfileSettings() const
{
    return _plain.loaded().logfileSettings();
}

void OrvaneSettingsManager::deleteLoginSettings()
{
    // Whoever watches the settings may hear the resets and ask for this again, which would write once more.
    if (_deletingLogin)
        return;
    const QScopedValueRollback deleting(_deletingLogin, true);
    getCredentialSettings().resetCredentials();
    getCredentialSettings().setSaveCredentials(false);
    _storedLoginIsStale = true;
    saveSettings(/*coalesce=*/false, /*encrypted=*/true, /*plain=*/false);
}

void OrvaneSettingsManager::saveSettings(bool coalesce, bool encrypted, bool plain)
{
    _encrypted.marked |= encrypted;
    _plain.marked |= plain;
    // Once the process is ending, no timer will fire any more.
    if (!coalesce || Runtime::instance().exitStatus()) {
        logger().debug("save settings directly called");
        writeMarked();
        return;
    }
    logger().debug(isSavePending() ? "save settings call eaten; timer reset"
                                   : "coalesce save settings call; timer started");
    _save.cancel();
    _quietTime.start(COALESCE_TIME + 1ms, [this] { _save.schedule(); }); // strictly longer
}

void OrvaneSettingsManager::saveAfterQuietTime()
{
    logger().debug("coalesce save settings timer was now waiting for {0} millis without new event; "
                   "will save settings now",
                   COALESCE_TIME.count());
    writeMarked();
}

void OrvaneSettingsManager::savePendingNow()
{
    _quietTime.stop();
    _save.cancel();
    writeMarked();
}

void OrvaneSettingsManager::writeMarked()
{
    writeIfMarked(_encrypted);
    // A logout has to hold on a full disk too, and deleting takes no room.
    if (std::exchange(_storedLoginIsStale, false) && _encrypted.marked)
        resetStore(/*encrypted=*/true);
    writeIfMarked(_plain);
}

template<class Root>
void OrvaneSettingsManager::writeIfMarked(Tree<Root>& tree)
{
    if (!tree.marked)
        return;
    try {
        set(SystemResources::ApplicationID(), shared(&tree.loaded()), tree.encrypted);
    } catch (const IOError& error) {
        // The app works without it. The mark stays, so the next save, deactivation or exit tries again.
        return logger().error("saving {0} settings failed: {1}", storeName(tree.encrypted), error.message());
    }
    tree.marked = false;
    logger().debug("saved {0} settings", storeName(tree.encrypted));
}

} // namespace orvane
