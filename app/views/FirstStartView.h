#pragma once

#include "app/views/Page.h"

namespace orvane {

/// The welcome screen: log in, or register.
class FirstStartView : public Page {
    REFLECT(FirstStartView, "de.tessiform.orvane.views", Page)
public:
    FirstStartView();
};

} // namespace orvane
