#pragma once

#include "app/views/Page.h"

namespace orvane {

/// A screen that ends by linking the device to the stored phone number, and then shows the messages.
class LinkingPage : public Page {
    REFLECT(LinkingPage, "de.tessiform.orvane.views", Page)
public:
    /// The reply to `link`.
    void onResultEventReceived(const ResultEvent& result) override;

protected:
    LinkingPage();

    void link();
};

} // namespace orvane
