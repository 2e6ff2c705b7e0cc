#pragma once

#include "framework/logic/basics/compare/Comparator.h"

namespace sarvint {

/// Orders properties by their values: null first, texts without regard to case, and the values of a display
/// enumeration as they read in the current language.
class PropertyComparator : public Comparator {
public:
    PropertyComparator();

    int compare(const Value& a, const Value& b) const override;
};

} // namespace sarvint
