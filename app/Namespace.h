#pragma once

#include "framework/Namespace.h"

/// The app. It sees the framework's names unqualified, except those that it defines itself.
namespace orvane {
using namespace sarvint;
}
