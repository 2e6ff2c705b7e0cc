/*
 * Builds a self-signed certificate with OpenSSL and writes it as PEM text. The constructor fills
 * in the fields, then the extensions that depend on them, and signs last, because the signature
 * covers all the rest. Shared pointers with OpenSSL's own release functions free each object, even
 * when `require` throws.
 */
#include "tools/devserver/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace devserver {
namespace {

constexpr long DAY = 24 * 60 * 60;

void require(bool success)
{
    if (!success)
        throw std::runtime_error("OpenSSL could not make a certificate");
}

void addExtension(X509* certificate, int kind, const std::string& value)
{
    X509V3_CTX context{};
    // The certificate is both issuer and subject, and the key ids are worked out from it, so its
    // public key must be set before.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::shared_ptr<X509_EXTENSION> extension(
        X509V3_EXT_conf_nid(nullptr, &context, kind, value.c_str()), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

Certificate::Certificate(const std::string& names)
    : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _x509(X509_new(), X509_free)
{
    require(_key && _x509);
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
    // Starting a day back lets in clients whose clock is behind.
    X509_gmtime_adj(X509_getm_notBefore(x509()), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(x509()), 90 * DAY);
    X509_set_pubkey(x509(), key());

    constexpr unsigned char commonName[] = "Orvane development server";
    X509_NAME* subject = X509_get_subject_name(x509());
    X509_NAME_add_entry_by_NID(subject, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0);
    X509_set_issuer_name(x509(), subject);

    addExtension(x509(), NID_subject_alt_name, names);
    // The key ids tell two of these certificates apart in one trust store.
    addExtension(x509(), NID_subject_key_identifier, "hash");
    // Copied from the issuer's subject key id, so that extension has to be added first.
    addExtension(x509(), NID_authority_key_identifier, "keyid:always");
    require(X509_sign(x509(), key(), EVP_sha256()) > 0);
}

std::string Certificate::pem() const
{
    const std::shared_ptr<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free);
    require(buffer && PEM_write_bio_X509(buffer.get(), x509()));
    // Points into the buffer without a terminator; the returned string copies it by length before
    // the buffer is freed.
    char* text = nullptr;
    const auto length = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace devserver
