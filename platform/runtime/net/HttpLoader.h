#pragma once

#include "platform/runtime/net/HttpTransfer.h"

namespace platform {

/// Fetches a whole response with a GET.
class HttpLoader : public HttpTransfer {
public:
    void load(const HttpRequest& request) { startGet(request); }
};

} // namespace platform
