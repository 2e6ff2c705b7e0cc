#pragma once

#include "app/components/Form.h"
#include "app/views/LinkingPage.h"

namespace orvane {

/// Confirms a new number with the code from the SMS, then links the device to it.
class TANView : public LinkingPage {
    REFLECT(TANView, "de.tessiform.orvane.views", LinkingPage)
public:
    TANView();

    void onResultEventReceived(const ResultEvent& result) override;

private:
    void next();

    std::shared_ptr<TextInput> _tanInputTextArea = textInput();
    /// A code works once, so after that only the link is repeated.
    bool _confirmed = false;
};

} // namespace orvane
