/*
 * Checks that PlainStore and EncryptedStore keep their entries on the disk, and where the key of
 * the encrypted one lives. Nearly every step works on a new store object, so nothing can pass
 * through memory. The key belongs in the Keychain; while that does not accept it, the key lies in
 * encrypted.key, and a later write moves it over. Tests install their keychain before they open a
 * store that depends on it.
 */
#include "platform/host/DesktopKeychain.h"
#include "platform/runtime/store/EncryptedStore.h"
#include "tests/support/FakeKeychain.h"
#include "tests/support/Testing.h"

#include <sys/stat.h>

using namespace rig;

namespace {

// A new store object knows only what is on the disk, as after a restart.
std::unique_ptr<LocalStore> reopen(bool encrypted)
{
    if (encrypted)
        return std::make_unique<EncryptedStore>();
    return std::make_unique<PlainStore>("plain");
}

File keyFile()
{
    return File::applicationStorageDirectory().resolvePath("encrypted.key");
}

} // namespace

TEST(LocalStore, EntriesLastUntilTheyAreRemovedOrTheStoreIsReset)
{
    for (const bool encrypted : {false, true}) {
        EXPECT_EQ(reopen(encrypted)->get("a"), std::nullopt);
        reopen(encrypted)->set("a", "one");
        reopen(encrypted)->set("empty", "");
        reopen(encrypted)->set("b", "two");
        reopen(encrypted)->remove("b");
        EXPECT_THAT(reopen(encrypted)->keys(), ElementsAre("a", "empty"));
        EXPECT_EQ(reopen(encrypted)->get("a"), "one");
        // An empty value is still an entry, unlike a missing one, which gives nullopt.
        EXPECT_EQ(reopen(encrypted)->get("empty"), "");
        reopen(encrypted)->reset();
        EXPECT_THAT(reopen(encrypted)->keys(), IsEmpty());
    }
}

TEST(LocalStore, ADamagedFileReadsAsEmptyAndCanBeWrittenAgain)
{
    for (const bool encrypted : {false, true}) {
        const auto store = reopen(encrypted);
        store->set("a", "one");
        const QByteArray whole = store->file().read();
        // Every byte is damaged once by turning its lowest bit, and the file is also cut off
        // before every byte, from empty up to one byte short.
        for (qsizetype at = 0; at < whole.size(); ++at) {
            QByteArray flipped = whole;
            flipped[at] = static_cast<char>(whole[at] ^ 1);
            for (const QByteArray& damaged : {flipped, whole.first(at)}) {
                // The file changes behind the back of a store that has already used it, so keys()
                // has to look at the disk again.
                store->file().openForUpdate()->resize(0);
                store->file().openForUpdate()->write(damaged);
                EXPECT_THAT(store->keys(), IsEmpty()) << at;
            }
        }
        store->set("b", "two");
        // The damaged content counts as empty, so the entry a does not come back with the new
        // write.
        EXPECT_THAT(store->keys(), ElementsAre("b"));
    }
}

TEST(EncryptedStore, WithoutAKeychainTheKeyLiesInAPrivateFile)
{
    Service<Keychain>::install(std::make_shared<DesktopKeychain>());
    EncryptedStore store;
    store.set("login", "hunter2");
    EXPECT_FALSE(store.file().read().contains("hunter2"));
    struct stat status {};
    ASSERT_EQ(stat(qUtf8Printable(keyFile().hostPath()), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    keyFile().deleteFile();
    // Without its key the content is lost for good. That reads as empty and not as locked, which
    // stands for a key that may come back.
    EXPECT_THAT(store.keys(), IsEmpty());
    EXPECT_FALSE(store.isLocked());
}

TEST(EncryptedStore, ReadingAsksTheKeychainOnlyOnceThatHasTakenTheKey)
{
    auto& keychain = FakeKeychain::install();
    keychain.failsToWrite = true;
    EXPECT_THAT(EncryptedStore().keys(), IsEmpty());
    // With nothing stored yet, reading has no reason to ask for a key.
    EXPECT_EQ(keychain.reads, 0);
    EncryptedStore().set("a", "one");
    // Writing may ask the keychain, so the count starts again before the read.
    keychain.reads = 0;
    EXPECT_EQ(EncryptedStore().get("a"), "one");
    EXPECT_EQ(keychain.reads, 0);

    keychain.failsToWrite = false;
    // This write hands the key to the keychain and deletes the file. It must be the same key,
    // since a is still readable afterwards.
    EncryptedStore().set("b", "two");
    EXPECT_FALSE(keyFile().exists());
    EXPECT_THAT(EncryptedStore().keys(), ElementsAre("a", "b"));
}

TEST(EncryptedStore, AKeychainThatFailsForTheMomentKeepsItsKey)
{
    auto& keychain = FakeKeychain::install();
    EncryptedStore().set("a", "one");
    const auto secrets = keychain.secrets;

    keychain.failsToRead = true;
    EXPECT_THAT(EncryptedStore().keys(), IsEmpty());
    // isLocked() tells this passing failure from a store that is really empty.
    EXPECT_TRUE(EncryptedStore().isLocked());
    keychain.failsToRead = false;
    EXPECT_EQ(EncryptedStore().get("a"), "one");

    keychain.failsToRead = true;
    // Writing must work even while the key cannot be read, and the new value must be found later.
    // The keychain's entry may not be replaced for it, as the comparison with secrets shows.
    EncryptedStore().set("a", "newer");
    keychain.failsToRead = false;
    EXPECT_EQ(EncryptedStore().get("a"), "newer");
    EXPECT_EQ(keychain.secrets, secrets);
}
