#pragma once

// Many objects may share one of these. Whoever listens with an owner, as display objects do, is held weakly.

#include "framework/Namespace.h"
#include "platform/ui/display/Filters.h"

namespace sarvint {

class XGlowFilter : public GlowFilter {
public:
    using GlowFilter::GlowFilter;
};

class XDropShadowFilter : public DropShadowFilter {
public:
    using DropShadowFilter::DropShadowFilter;
};

} // namespace sarvint
