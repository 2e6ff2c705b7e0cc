#pragma once

#include "app/Namespace.h"
#include "framework/components/lnf/configuration/setups/LnFXBackgroundRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXSimpleRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXTextButtonCfg.h"

namespace orvane {

class OrvaneBackgroundRectCfg : public LnFXBackgroundRectCfg {
    REFLECT(OrvaneBackgroundRectCfg, "de.tessiform.orvane", LnFXBackgroundRectCfg)
public:
    OrvaneBackgroundRectCfg();
};

class OrvaneSimpleRectCfg : public LnFXSimpleRectCfg {
    REFLECT(OrvaneSimpleRectCfg, "de.tessiform.orvane", LnFXSimpleRectCfg)
public:
    OrvaneSimpleRectCfg();
};

class OrvaneTextButtonCfg : public LnFXTextButtonCfg {
    REFLECT(OrvaneTextButtonCfg, "de.tessiform.orvane", LnFXTextButtonCfg)
public:
    OrvaneTextButtonCfg();
};

/// Puts these four in place of the framework's.
void registerOrvaneSetups();

} // namespace orvane
