/*
 * Builds, compares and prints a connection's target; turning it into bytes or back is refused with
 * an error.
 */
#include "framework/communication/connection/ConnectionTarget.h"

namespace sarvint {
namespace {

constexpr auto NOT_SERIALIZABLE = "ConnectionTarget not yet serializable!";

} // namespace

ConnectionTarget::ConnectionTarget(ConnectionProtocol::Ref protocol, const std::optional<QString>& address,
                                   double port)
{
    setProtocol(protocol);
    setAddress(address);
    setPort(port);
}

PropertyList ConnectionTarget::comparatorProperties() const
{
    // Covers each property that the class declares, so one added to the header must be named here
    // as well if it is to count in comparisons.
    return {PROPERTY_ADDRESS, PROPERTY_PORT, PROPERTY_PROTOCOL};
}

std::shared_ptr<const ItemComparator> ConnectionTarget::comparator() const
{
    return UniqueResourceComparator::of<ConnectionTarget>();
}

QString ConnectionTarget::toString() const
{
    // The base class's text comes first, then this class's own fields.
    return AbstractUniqueResource::toString()
           + formatText("{_protocol={0},_address={1},_port={2}}", _protocol, _address, _port);
}

void ConnectionTarget::writeTo(ByteBuffer&) const
{
    throw Error(NOT_SERIALIZABLE);
}

std::uint32_t ConnectionTarget::readFrom(ByteBuffer&)
{
    throw Error(NOT_SERIALIZABLE);
}

} // namespace sarvint
