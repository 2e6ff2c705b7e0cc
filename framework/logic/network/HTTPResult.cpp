#include "framework/logic/network/HTTPResult.h"

namespace sarvint {

void HTTPResult::defineValues()
{
    define(REJECTED_BY_SERVER);
    define(SUCCESS);
    define(HTTP_FAILURE);
}

} // namespace sarvint
