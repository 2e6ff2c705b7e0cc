/*
 * Declares the app's variants of four framework setups and the function that registers them.
 */
#pragma once

#include "app/Namespace.h"
#include "framework/components/lnf/configuration/setups/LnFXBackgroundRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXSimpleRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXTextButtonCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXTextFieldCfg.h"

namespace orvane {

// Corners of radius 1 and a fully transparent border.
class OrvaneBackgroundRectCfg : public LnFXBackgroundRectCfg {
    REFLECT(OrvaneBackgroundRectCfg, "de.tessiform.orvane", LnFXBackgroundRectCfg)
public:
    OrvaneBackgroundRectCfg();
};

// Matches the background rectangle's corners, with the border switched off.
class OrvaneSimpleRectCfg : public LnFXSimpleRectCfg {
    REFLECT(OrvaneSimpleRectCfg, "de.tessiform.orvane", LnFXSimpleRectCfg)
public:
    OrvaneSimpleRectCfg();
};

// Changes the corner radii only; the rest is inherited.
class OrvaneTextButtonCfg : public LnFXTextButtonCfg {
    REFLECT(OrvaneTextButtonCfg, "de.tessiform.orvane", LnFXTextButtonCfg)
public:
    OrvaneTextButtonCfg();
};

// The one setup here that turns a border on, in a theme colour.
class OrvaneTextFieldCfg : public LnFXTextFieldCfg {
    REFLECT(OrvaneTextFieldCfg, "de.tessiform.orvane", LnFXTextFieldCfg)
public:
    OrvaneTextFieldCfg();
};

/// Puts these four in place of the framework's.
void registerOrvaneSetups();

} // namespace orvane
