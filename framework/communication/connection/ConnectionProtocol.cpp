/*
 * Registers each protocol that the header declares by name.
 */
#include "framework/communication/connection/ConnectionProtocol.h"

namespace sarvint {

void ConnectionProtocol::defineValues()
{
    define(HTTP);
    define(HTTPS);
    define(FTP);
}

} // namespace sarvint
