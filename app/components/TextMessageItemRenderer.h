#pragma once

#include "app/components/MessageBubble.h"
#include "platform/ui/containers/ItemRenderer.h"

namespace orvane {

/// A row of the message list. Selected, its bubble is opaque and outlined.
class TextMessageItemRenderer : public ItemRenderer {
    REFLECT(TextMessageItemRenderer, "de.tessiform.orvane.components", ItemRenderer)
public:
    TextMessageItemRenderer();

    MessageBubble& messageBubble() const { return *_messageBubble; }

private:
    std::shared_ptr<MessageBubble> _messageBubble;
};

} // namespace orvane
