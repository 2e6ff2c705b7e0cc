#pragma once

#include "app/views/Page.h"

namespace orvane {

/// Who made the app, and with what.
class LegalNoticeView : public Page {
    REFLECT(LegalNoticeView, "de.tessiform.orvane.views", Page)
public:
    LegalNoticeView();
};

} // namespace orvane
