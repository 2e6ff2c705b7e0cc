/*
 * Seals a store's content with libsodium's secretbox under a random key, and unseals it again on
 * reading. A save prefers the keychain's key, creating one if there is none, and falls back to a
 * key file beside the store. The first byte of the saved file records that choice, and a read
 * follows it to the matching key. Reading, writing and `isLocked` share the keychain's one
 * remembered answer, so they agree for the life of the object.
 */
#include "platform/runtime/store/EncryptedStore.h"

#include "platform/runtime/core/Service.h"
#include "platform/runtime/store/Keychain.h"

#include <sodium.h>

#include <utility>

namespace platform {
namespace {

// The file is one of these two bytes, a nonce, and the sealed content.
constexpr char KEY_IN_KEYCHAIN = 'K';
constexpr char KEY_IN_FILE = 'F';
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype SEAL_SIZE = crypto_secretbox_MACBYTES;
constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;

constexpr auto KEYCHAIN_ENTRY = "encrypted-store";

void prepareSodium()
{
    // Calling it again is harmless: `sodium_init` returns 1 when the library is already set up,
    // and only a negative result is a failure.
    if (sodium_init() < 0)
        throw IOError("Encryption is not available.");
}

const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count)
{
    prepareSodium();
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

// Each save draws a fresh nonce, because a nonce must not repeat under one key. It is no secret
// and goes in front: 10 bytes of content become 24 + 16 + 10 = 50.
QByteArray seal(const QByteArray& content, const QByteArray& key)
{
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray sealed(SEAL_SIZE + content.size(), 0);
    crypto_secretbox_easy(out(sealed), in(content), content.size(), in(nonce), in(key));
    return nonce + sealed;
}

std::optional<QByteArray> unseal(const QByteArray& stored, const QByteArray& key)
{
    // Exactly nonce and seal is valid and means empty content; anything shorter would make the
    // sizes below negative.
    if (key.isEmpty() || stored.size() < NONCE_SIZE + SEAL_SIZE)
        return {};
    prepareSodium();
    const QByteArray sealed = stored.sliced(NONCE_SIZE);
    QByteArray content(sealed.size() - SEAL_SIZE, 0);
    // `stored` serves as the nonce, since the call reads just its first NONCE_SIZE bytes. A wrong
    // key and altered bytes fail alike.
    if (crypto_secretbox_open_easy(out(content), in(sealed), sealed.size(), in(stored), in(key)) != 0)
        return {};
    return content;
}

// Secretbox reads KEY_SIZE bytes whatever the array holds, so a key of another length counts as
// none.
QByteArray validKey(const QByteArray& key)
{
    return key.size() == KEY_SIZE ? key : QByteArray();
}

} // namespace

EncryptedStore::EncryptedStore()
    : LocalStore("encrypted.store"), _keyFile(file().parent().resolvePath("encrypted.key"))
{
}

bool EncryptedStore::isLocked()
{
    return file().exists() && file().read().startsWith(KEY_IN_KEYCHAIN)
           && keychainKey(IfAbsent::Leave).isEmpty();
}

void EncryptedStore::write(const QByteArray& content)
{
    if (const QByteArray key = keychainKey(IfAbsent::Create); !key.isEmpty()) {
        file().write(KEY_IN_KEYCHAIN + seal(content, key));
        _keyFile.deleteFile(); // only now: until this write, the content may have needed it
    } else {
        // The argument is evaluated first, so the key is written before the content that depends
        // on it.
        file().write(KEY_IN_FILE + seal(content, fileKey(IfAbsent::Create)));
    }
}

std::optional<QByteArray> EncryptedStore::unwrap(const QByteArray& stored)
{
    if (stored.startsWith(KEY_IN_KEYCHAIN))
        return unseal(stored.sliced(1), keychainKey(IfAbsent::Leave));
    if (stored.startsWith(KEY_IN_FILE))
        return unseal(stored.sliced(1), fileKey(IfAbsent::Leave));
    return {};
}

QByteArray EncryptedStore::keychainKey(IfAbsent ifAbsent)
{
    Keychain* keychain = Service<Keychain>::find();
    // The flag is set before the call, so even a read without an answer is not repeated. Where no
    // keychain is found it stays unset.
    if (keychain && !std::exchange(_keychainAsked, true))
        _keychainAnswer = keychain->read(KEYCHAIN_ENTRY);
    // A keychain that did not answer may hold a key all the same, which a new one must not replace.
    if (_keychainAnswer && validKey(*_keychainAnswer).isEmpty() && ifAbsent == IfAbsent::Create) {
        const QByteArray key = randomBytes(KEY_SIZE);
        // A key that the keychain did not take must not seal anything. Without an answer, this
        // save and later ones use the key file.
        _keychainAnswer = keychain->write(KEYCHAIN_ENTRY, key) ? std::optional(key) : std::nullopt;
    }
    return validKey(_keychainAnswer.value_or(QByteArray()));
}

QByteArray EncryptedStore::fileKey(IfAbsent ifAbsent) const
{
    QByteArray key = _keyFile.exists() ? validKey(_keyFile.read()) : QByteArray();
    // A key file of the wrong length is replaced here: it could not open the content anyway.
    if (key.isEmpty() && ifAbsent == IfAbsent::Create) {
        key = randomBytes(KEY_SIZE);
        _keyFile.write(key);
    }
    return key;
}

} // namespace platform
