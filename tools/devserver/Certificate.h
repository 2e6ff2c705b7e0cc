#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace devserver {

/// A fresh key and a self-signed certificate for it. The key never leaves the memory.
class Certificate {
public:
    /// Names are written as OpenSSL takes them. Raises `std::runtime_error` when it refuses.
    explicit Certificate(const std::string& names = "DNS:localhost,IP:127.0.0.1");

    X509* x509() const { return _x509.get(); }
    EVP_PKEY* key() const { return _key.get(); }

    /// What a client has to trust.
    std::string pem() const;

private:
    std::shared_ptr<EVP_PKEY> _key;
    std::shared_ptr<X509> _x509;
};

} // namespace devserver
