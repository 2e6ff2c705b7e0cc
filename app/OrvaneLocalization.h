#pragma once

#include "app/Namespace.h"
#include "framework/configuration/localization/Localization.h"

namespace orvane {

/// The app's texts, laid over the framework's.
class OrvaneLocalization : public Localization {
public:
    OrvaneLocalization();
};

} // namespace orvane
