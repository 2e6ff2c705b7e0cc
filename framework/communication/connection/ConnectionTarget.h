/*
 * Holds protocol, address and port as reflected properties, so that they can be reached by
 * property name as well as through the accessors. The accessors only pass values to and from the
 * fields; nothing here checks an address or a port's range.
 */
#pragma once

#include "framework/communication/connection/ConnectionProtocol.h"
#include "framework/logic/basics/resources/AbstractUniqueResource.h"

namespace sarvint {

/// Where a connection goes.
class ConnectionTarget : public AbstractUniqueResource {
    REFLECT(ConnectionTarget, "de.sarvint.logic.communication.connection", AbstractUniqueResource)

public:
    // These names tie each field below to its property, and comparatorProperties() lists the same
    // ones.
    static constexpr auto PROPERTY_PROTOCOL = "PROTOCOL";
    static constexpr auto PROPERTY_ADDRESS = "ADDRESS";
    static constexpr auto PROPERTY_PORT = "PORT";

    // Without arguments the target has no protocol, no address and port 0. An address that was
    // never given differs from an empty one.
    explicit ConnectionTarget(ConnectionProtocol::Ref protocol = {},
                              const std::optional<QString>& address = {}, double port = 0);

    ConnectionProtocol::Ref protocol() const { return _protocol.get(); }
    void setProtocol(ConnectionProtocol::Ref protocol) { _protocol.set(protocol); }
    /// All that stands between the scheme and a command's path, such as "host:443/prefix/".
    std::optional<QString> address() const { return _address.get(); }
    void setAddress(const std::optional<QString>& address) { _address.set(address); }
    /// Only carried: no request uses it.
    double port() const { return _port.get(); }
    void setPort(double port) { _port.set(port); }

    PropertyList comparatorProperties() const override;
    std::shared_ptr<const ItemComparator> comparator() const override;
    QString toString() const override;

    // Both raise.
    void writeTo(ByteBuffer& bytes) const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    // Each field is given its owner and its property name when the target is constructed.
    Field<ConnectionProtocol::Ref> _protocol{this, PROPERTY_PROTOCOL};
    Field<std::optional<QString>> _address{this, PROPERTY_ADDRESS};
    Field<double> _port{this, PROPERTY_PORT};
};

} // namespace sarvint
