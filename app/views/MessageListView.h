#pragma once

#include "app/components/ColorAnimation.h"
#include "app/server/ResultEvents.h"
#include "app/views/Page.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "platform/ui/controls/List.h"
#include "platform/ui/layout/TileLayout.h"

namespace orvane {

/// The account's messages. A tap opens one; a long press switches to editing several at once.
/// While a message is open, the screen's data is the scroll position to come back to.
class MessageListView : public Page {
    REFLECT(MessageListView, "de.tessiform.orvane.views", Page)
public:
    static constexpr Milliseconds MIN_GET_MESSAGE_TIME_TO_LAST = 1000ms;
    static constexpr Milliseconds LONG_PRESS_TIME = 500ms;

    MessageListView();

    List& messageList() const { return *_messageList; }

    /// Unlike the other screens, this one hears every result.
    void onResultEventReceived(const ResultEvent& result) override;
    bool doDeinitialize() override;

protected:
    void onInitialize(Event& notice) override;
    void stateChanged() override;

private:
    std::shared_ptr<UIComponent> buildList();
    std::shared_ptr<UIComponent> buildEditBar();

    void getNewMessages();
    bool mayFetch() const;
    /// A push that comes too soon is kept, and fetches once the limit allows: all that came by then at once.
    void fetchHeldBackPush();
    void showMessages(const TextMessageEvent& result);
    void showFetchFailure(const ResultEvent& result);
    /// The text over the list, which shows while it is not empty.
    void setMessageListErrorText(const QString& text);

    void onRowChosen(IndexChangeEvent& event);
    void onLongPress();
    void setEditModeEnabled(bool enabled);
    void changeMessageReadState(bool read);
    void deleteSelected();
    void editSelected(const std::function<void(const std::shared_ptr<TextMessage>&)>& edit);

    const std::shared_ptr<ArrayCollection> _messages = std::make_shared<ArrayCollection>();
    const std::shared_ptr<TileLayout> _tileLayout = std::make_shared<TileLayout>();
    std::shared_ptr<List> _messageList;
    std::shared_ptr<ColorAnimation> _processAnimation;
    std::shared_ptr<XLabel> _messageListError;
    std::shared_ptr<UIComponent> _refreshBar;
    std::shared_ptr<UIComponent> _editBar;
    std::shared_ptr<LnFXLabel> _selectionCountLabel;

    /// Any result ends the wait and allows the next fetch, but only its own answers `_unansweredFetch`.
    bool _waitingForGetMessageResponse = false;
    std::optional<CommandId> _unansweredFetch;
    std::optional<Milliseconds> _lastGetMessageTime;
    bool _pushHeldBack = false;
    Timer _heldPushTimer;
    bool _editModeEnabled = false;
    Timer _longpressTimer;
};

} // namespace orvane
