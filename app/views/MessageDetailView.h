#pragma once

#include "app/components/MessageBubble.h"
#include "app/views/Page.h"
#include "framework/components/lnf/LnFXLabel.h"

namespace orvane {

/// One message in full. It is the screen's data.
class MessageDetailView : public Page {
    REFLECT(MessageDetailView, "de.tessiform.orvane.views", Page)
public:
    MessageDetailView();

    bool doPrepare() override;

private:
    std::shared_ptr<MessageBubble> _bubble;
    std::shared_ptr<XLabel> _creationTime;
    std::shared_ptr<LnFXLabel> _messageText;
};

} // namespace orvane
