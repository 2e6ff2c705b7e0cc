#pragma once

#include "framework/configuration/localization/Localization.h"

namespace sarvint {

/// The framework's own texts.
class BasicsLocalization : public Localization {
public:
    BasicsLocalization();
};

} // namespace sarvint
