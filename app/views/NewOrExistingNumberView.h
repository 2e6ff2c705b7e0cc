#pragma once

#include "app/views/Page.h"

namespace orvane {

/// Asks whether to link the device to a number that the account has, or to a new one.
class NewOrExistingNumberView : public Page {
    REFLECT(NewOrExistingNumberView, "de.tessiform.orvane.views", Page)
public:
    NewOrExistingNumberView();
};

} // namespace orvane
