#pragma once

namespace platform {
}

/// The application framework. It is written in the platform's vocabulary, so it sees those names unqualified.
namespace sarvint {
using namespace platform;
}
