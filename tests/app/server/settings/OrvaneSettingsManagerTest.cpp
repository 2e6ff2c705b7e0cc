/*
 * Takes the settings manager through starts, saves and failures and then looks at what is really
 * stored. Calling init() again plays a restart, since it loads the trees anew. The helpers read
 * and write through a SettingsManager of their own and so bypass the trees that the manager under
 * test holds in memory. There are two trees, an encrypted one with the login and a plain one with
 * the log settings. Delayed saves are brought about by moving the clock with advance().
 */
#include "app/server/settings/OrvaneSettingsManager.h"

#include "app/session/OrvaneManager.h"
#include "framework/logic/logging/LogSetup.h"
#include "framework/logic/system/SystemResources.h"
#include "tests/support/FakeKeychain.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace orvane;

namespace {

OrvaneSettingsManager& manager()
{
    return OrvaneSettingsManager::instance();
}

bool isStored(bool encrypted)
{
    return SettingsManager().has(SystemResources::ApplicationID(), encrypted);
}

/// What the next start would find.
std::shared_ptr<OrvaneSettingsEncrypted_V1> storedRoot()
{
    return SettingsManager().get(SystemResources::ApplicationID(), true).object<OrvaneSettingsEncrypted_V1>();
}

// Expects an encrypted tree to be stored, as the root is used without a check.
std::optional<QString> storedPassword()
{
    return storedRoot()->credentialSettings().credentials()->password();
}

// The phone number is left unset, and the restart test counts on that when it joins street, zip
// and number.
void rememberLogin(OrvaneCredentialSettings& settings)
{
    settings.credentials()->setUsername("ann");
    settings.credentials()->setPassword("hunter2");
    settings.setSaveCredentials(true);
    settings.setStreet("Elm Street");
    settings.setZip("12345");
}

// Goes straight to the store, so the manager knows nothing of it until its next init().
void storeLoginOfAnEarlierRun()
{
    const auto root = std::make_shared<OrvaneSettingsEncrypted_V1>();
    rememberLogin(root->credentialSettings());
    SettingsManager().set(SystemResources::ApplicationID(), root, true);
}

void removeChild(SettingsGroup& group, const QString& name)
{
    // Walks over the vector and not over the list itself, because the loop removes from that list.
    for (const auto& child : group.elements()->toVector<SettingsItem>()) {
        if (child->name() == name)
            group.elements()->removeItem(child);
    }
}

} // namespace

TEST(OrvaneSettingsManager, BothTreesSurviveARestartAndNoPasswordIsLogged)
{
    manager().init();
    // A first start with nothing stored must not write anything by itself.
    EXPECT_FALSE(isStored(true) || isStored(false));
    manager().getLogfileSettings().setEnableDebugLogging(false);
    {
        const LogCapture log;
        rememberLogin(manager().getCredentialSettings());
        manager().saveSettings(false);
        // Shows that the credentials were logged at all. Without this, the check for the password
        // would also pass on an empty log.
        EXPECT_TRUE(log.text().contains("E:CREDENTIALS") && log.text().contains("_value=ann"));
        EXPECT_FALSE(log.text().contains("hunter2"));
    }
    // Changes both trees in memory without saving, so the values expected below can only come from
    // the store.
    manager().getCredentialSettings().resetCredentials();
    manager().getLogfileSettings().setEnableDebugLogging(true);

    manager().init();
    const auto& settings = manager().getCredentialSettings();
    EXPECT_TRUE(settings.credentials()->equals(Credentials("ann", "hunter2")));
    EXPECT_TRUE(settings.saveCredentials());
    EXPECT_EQ(settings.street() + settings.zip() + settings.phoneNumber(), "Elm Street12345");
    EXPECT_EQ(settings.elements()->length(), 8);
    // Loading also applies the stored log setting, which was false when saved and true in memory
    // just before.
    EXPECT_FALSE(LogSetup::LOG_DEBUG_ENABLED);
}

TEST(OrvaneSettingsManager, ATreeOfAnotherVersionOrClassIsWiped)
{
    // The stored root is of a class that the manager does not use for its root, once with version
    // 0.0.1 and once with 0.0.2. Both times init() removes it and starts with an empty login.
    for (const int low : {1, 2}) {
        const auto version = std::make_shared<MigratableVersion>(0, 0, low);
        manager().set(SystemResources::ApplicationID(), std::make_shared<CredentialSettings>(version), true);
        manager().init();
        EXPECT_FALSE(isStored(true));
        EXPECT_EQ(manager().getCredentialSettings().credentials()->username(), "");
    }
}

TEST(OrvaneSettingsManager, AMemberThatTheStoredTreeLacksIsStoredAndWatchedAgain)
{
    // The first case loses the whole login group, and the street with it. The second loses a
    // single flag, so the street has to survive.
    const struct {
        std::function<void(OrvaneSettingsEncrypted_V1&)> lose;
        QString kept;
    } cases[] = {
        {[](OrvaneSettingsEncrypted_V1& root) { removeChild(root, "CredentialSettings"); }, ""},
        {[](OrvaneSettingsEncrypted_V1& root) { removeChild(root.credentialSettings(), "SAVE_CREDENTIALS"); },
         "Elm Street"},
    };
    for (const auto& [lose, kept] : cases) {
        const auto root = std::make_shared<OrvaneSettingsEncrypted_V1>();
        root->credentialSettings().setStreet("Elm Street");
        lose(*root);
        manager().set(SystemResources::ApplicationID(), root, true);

        OrvaneManager::instance().init(nullptr);
        EXPECT_EQ(storedLogin().street(), kept);
        // No save is asked for here: the changes alone must lead to one, which they do only if the
        // members put back are watched too.
        storedLogin().setSaveCredentials(true);
        storedLogin().credentials()->setUsername("ann");
        storedLogin().credentials()->setPassword("hunter2");
        advance(OrvaneSettingsManager::COALESCE_TIME + 50ms);

        manager().init();
        EXPECT_TRUE(storedLogin().saveCredentials());
        EXPECT_EQ(storedLogin().credentials()->password(), "hunter2");
        EXPECT_EQ(storedLogin().street(), kept);
        // The count is that of a complete group, so the lost member is back and none is doubled.
        EXPECT_EQ(storedLogin().elements()->length(), 8);
    }
}

TEST(OrvaneSettingsManager, AKeychainThatFailsAtTheStartDoesNotCostTheLogin)
{
    auto& keychain = FakeKeychain::install();
    storeLoginOfAnEarlierRun();
    keychain.failsToRead = true;
    manager().init();
    // The login looks empty for this run, but init() must not take that for an empty store and
    // overwrite or wipe it.
    EXPECT_EQ(manager().getCredentialSettings().credentials()->password(), "");
    keychain.failsToRead = false;
    EXPECT_EQ(storedPassword(), "hunter2");
}

TEST(OrvaneSettingsManager, ABurstOfRequestsIsWrittenOnceAfterTheQuietTime)
{
    manager().init();
    const LogCapture log;
    manager().saveSettings(true, false, true);
    // Each request starts the wait again. The last comes 1200 ms after the first, nothing is
    // written 1000 ms later, and both trees are there after 50 ms more.
    for (int request = 0; request < 4; ++request) {
        advance(300ms);
        manager().saveSettings(true, true, false);
    }
    EXPECT_FALSE(Frames::instance().isFramePending());
    advance(1000ms);
    EXPECT_FALSE(isStored(true) || isStored(false));
    advance(50ms);
    EXPECT_TRUE(isStored(true) && isStored(false));
    EXPECT_EQ(log.lines().count("debug: saved encrypted settings"), 1);
    EXPECT_EQ(Clock::instance().nextDue(), std::nullopt);

    // A delayed save followed by an immediate call that names neither tree adds one write in
    // total, even after two more seconds.
    manager().saveSettings(true, true, false);
    manager().saveSettings(false, false, false);
    advance(2s);
    EXPECT_EQ(log.lines().count("debug: saved encrypted settings"), 2);
}

TEST(OrvaneSettingsManager, APendingSaveIsWrittenAtOnceOnDeactivationAndOnExit)
{
    const std::function<void()> endings[] = {[] { Runtime::instance().setActive(false); },
                                             [] { Runtime::instance().exit(); }};
    for (const auto& end : endings) {
        storeLoginOfAnEarlierRun();
        manager().init();
        manager().getCredentialSettings().setStreet("Main Street");
        manager().saveSettings(true, true, false);
        // The save is still waiting here, so the new street below can only have been written by
        // the ending itself.
        EXPECT_EQ(storedRoot()->credentialSettings().street(), "Elm Street");
        end();
        EXPECT_EQ(storedRoot()->credentialSettings().street(), "Main Street");
    }
}

TEST(OrvaneSettingsManager, ForgettingTheLoginIsWrittenAtOnce)
{
    const std::function<void()> forgettings[] = {[] { manager().deleteLoginSettings(); },
                                                 [] { storedLogin().setSaveCredentials(false); }};
    for (const auto& forget : forgettings) {
        storeLoginOfAnEarlierRun();
        OrvaneManager::instance().init(nullptr); // which watches the settings
        // Fetched beforehand, to see that this very object is emptied and not just replaced by a
        // new one.
        const auto credentials = storedLogin().credentials();
        const LogCapture log;
        forget();
        // No time has been advanced since forget(), so the write did not wait for the quiet time.
        EXPECT_EQ(log.lines().count("debug: saved encrypted settings"), 1);
        EXPECT_EQ(credentials->password(), "");
        const auto stored = storedRoot();
        EXPECT_FALSE(stored->credentialSettings().saveCredentials());
        EXPECT_EQ(stored->credentialSettings().credentials()->password(), "");
        EXPECT_EQ(stored->credentialSettings().street(), "");
    }
}
