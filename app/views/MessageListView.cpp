#include "app/views/MessageListView.h"

#include "app/ResourceAccess.h"
#include "app/components/IconButton.h"
#include "app/components/RefreshButton.h"
#include "app/components/TextMessageItemRenderer.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/MessageDetailView.h"
#include "framework/communication/push/PushService.h"
#include "framework/components/lnf/LnFXActionBar.h"
#include "framework/components/xtension/XActionBarEntry.h"
#include "platform/ui/containers/DataGroup.h"
#include "platform/ui/display/Stage.h"

namespace orvane {
namespace {

constexpr int PORTRAIT_ROW_DP = 80;
constexpr int LANDSCAPE_ROW_DP = 72;
constexpr int LEAST_COLUMN_DP = 340;
constexpr int BOTTOM_BAR_DP = 68;

void reportToServer(const TextMessage& message, bool deleted)
{
    server().serverUpdateMessage(Session::username, Session::password, message.messageId().value_or(""),
                                 message.isRead(), deleted);
}

} // namespace

MessageListView::MessageListView()
    : Page(Keys::LOC_MESSAGE_LIST_VIEW_TITLE, ResourceAccess::IMAGE_MESSAGE_LIST_BGR)
{
    setStyle("focusColor", OrvaneColorTheme::ORANGE); // the usual blue is lost on this background
    _refreshBar = make<XGroup>(with::fillWidth, with::heightDP(BOTTOM_BAR_DP))
                      .holding({
                          make<RefreshButton>(with::centered,
                                              on(MouseEvent::CLICK, this, &MessageListView::getNewMessages)),
                      });
    _editBar = buildEditBar();
    setPage(
        make<XVGroup>(with::fill)
            .holding({
                make<XGroup>(with::fill)
                    .holding({
                        buildList(),
                        make<XLabel>(into(_messageListError), with::leftDP(MARGIN_DP),
                                     with::rightDP(MARGIN_DP), with::verticalCenter(0),
                                     with::mouseEnabled(false), with::style("textAlign", TextAlign::Center),
                                     with::style("color", OrvaneColorTheme::WHITE)),
                        make<ColorAnimation>(into(_processAnimation), with::fillWidth, with::height(toPX(4))),
                    }),
                _refreshBar,
                _editBar,
            }));
    _processAnimation->setColors(
        {OrvaneColorTheme::ORANGE, OrvaneColorTheme::WHITE, OrvaneColorTheme::LIGHT_BLUE});
    setEditModeEnabled(false);
    stateChanged();
}

std::shared_ptr<UIComponent> MessageListView::buildList()
{
    _tileLayout->setPadding(toPX(MARGIN_DP));
    _tileLayout->setColumnWidth(toPX(LEAST_COLUMN_DP));
    _tileLayout->setHorizontalGap(toPX(MARGIN_DP));
    _tileLayout->setVerticalGap(toPX(6));

    const auto showCount = [this] {
        _selectionCountLabel->setText(QString::number(_messageList->selectedIndices().size()));
    };
    const auto startTimer = [this] { _longpressTimer.start(LONG_PRESS_TIME, [this] { onLongPress(); }); };
    make<List>(into(_messageList), with::fill, with::layout(_tileLayout), with::dataProvider(_messages),
               with::itemRenderer(factoryOf<TextMessageItemRenderer>()),
               on(IndexChangeEvent::CHANGE, this, &MessageListView::onRowChosen),
               on(List::VALUE_COMMIT, this, showCount), on(MouseEvent::MOUSE_DOWN, this, startTimer));
    for (const auto end : {MouseEvent::MOUSE_UP, MouseEvent::ROLL_OUT, MouseEvent::PRESS_CANCELED})
        _messageList->addEventListener(end, this, [this] { _longpressTimer.stop(); });
    showCount();
    return _messageList;
}

std::shared_ptr<UIComponent> MessageListView::buildEditBar()
{
    const auto action = [this](const char* icon, auto clicked) {
        auto button = iconButton(icon);
        button->addEventListener(MouseEvent::CLICK, this, clicked);
        return button;
    };
    const auto bar = make<LnFXActionBar>(with::fillWidth, with::heightDP(BOTTOM_BAR_DP),
                                         with::style("color", OrvaneColorTheme::WHITE));
    bar->setRightGroupGapDP(8);
    bar->setRightGroupPercentWidth(100);
    bar->setLeftGroupPercentWidth(70);
    const auto confirmButton = action(ResourceAccess::IMAGE_SELECT, [this] { setEditModeEnabled(false); });
    const auto markRead =
        action(ResourceAccess::IMAGE_MESSAGE_READ, [this] { changeMessageReadState(true); });
    const auto markUnread =
        action(ResourceAccess::IMAGE_MESSAGE_UNREAD, [this] { changeMessageReadState(false); });
    const auto deleteTextMessage = action(ResourceAccess::IMAGE_DELETE, &MessageListView::deleteSelected);
    return bar.holding({
        make<XActionBarEntry>(with::entryType(XActionBarEntryType::LEFT))
            .holding({
                confirmButton,
                make<LnFXLabel>(into(_selectionCountLabel), with::color(OrvaneColorTheme::WHITE),
                                with::fontWeight(FontWeight::Bold)),
            }),
        make<XActionBarEntry>(with::entryType(XActionBarEntryType::RIGHT))
            .holding({markRead, markUnread, deleteTextMessage}),
    });
}

void MessageListView::stateChanged()
{
    _tileLayout->setRowHeight(toPX(isInState(LANDSCAPE) ? LANDSCAPE_ROW_DP : PORTRAIT_ROW_DP));
}

void MessageListView::onInitialize(Event& notice)
{
    Page::onInitialize(notice);
    setMessageListErrorText(localized(Keys::LOC_FETCHING_MESSAGES));
    OrvaneManager::instance().addResultListener(this);
    getNewMessages();

    auto& push = PushService::instance();
    push.addEventListener(PushEvent::TYPE_NOTIFICATION, this, [this](PushEvent& event) {
        if (event.kind() != PushEvent::KIND_NOTIFICATION_RECEIVED)
            return;
        _pushHeldBack = true;
        fetchHeldBackPush();
    });
    if (push.notificationCount() > 0)
        push.setSaveNotifications(false);
}

bool MessageListView::doDeinitialize()
{
    Page::doDeinitialize();
    _longpressTimer.stop();
    _heldPushTimer.stop();
    OrvaneManager::instance().removeResultListener(this);
    PushService::instance().removeEventListeners(this);
    return !isInitialized();
}

bool MessageListView::mayFetch() const
{
    return !_waitingForGetMessageResponse
           && (!_lastGetMessageTime
               || Clock::instance().now() > *_lastGetMessageTime + MIN_GET_MESSAGE_TIME_TO_LAST);
}

void MessageListView::getNewMessages()
{
    if (!mayFetch())
        return;
    // Whatever a held push announced, this fetch brings.
    _pushHeldBack = false;
    _heldPushTimer.stop();
    _processAnimation->setVisible(true);
    _lastGetMessageTime = Clock::instance().now();
    _waitingForGetMessageResponse = true;
    _unansweredFetch = server().serverGetMessages(Session::username, Session::password);
}

void MessageListView::fetchHeldBackPush()
{
    if (!_pushHeldBack)
        return;
    if (mayFetch())
        return getNewMessages();
    // While a fetch runs, its result calls again.
    if (!_waitingForGetMessageResponse)
        _heldPushTimer.start(*_lastGetMessageTime + MIN_GET_MESSAGE_TIME_TO_LAST + 1ms
                                 - Clock::instance().now(),
                             [this] { fetchHeldBackPush(); });
}

void MessageListView::onResultEventReceived(const ResultEvent& result)
{
    _waitingForGetMessageResponse = false;
    _processAnimation->setVisible(false);
    const bool answersFetch = _unansweredFetch && ReplyWaiter::answers(*_unansweredFetch);
    if (answersFetch)
        _unansweredFetch.reset();
    if (!isActive())
        return;

    const auto* messages = dynamic_cast<const TextMessageEvent*>(&result);
    if (messages && succeeded(result))
        showMessages(*messages);
    else if (messages || answersFetch)
        showFetchFailure(result);
    fetchHeldBackPush();
}

void MessageListView::showMessages(const TextMessageEvent& result)
{
    setMessageListErrorText({});
    _messages->setSource({result.messages().begin(), result.messages().end()});
    if (data().isNumber()) {
        _messageList->dataGroup()->setVerticalScrollPosition(data().as<double>());
        setData({});
    }
}

void MessageListView::showFetchFailure(const ResultEvent& result)
{
    logger().error("get messages failed: {0}", result);
    setMessageListErrorText(
        _messages->length() == 0 ? localized(Keys::LOC_MESSAGE_LIST_VIEW_GET_MESSAGES_FAILED) : QString());
    showError(Keys::LOC_FETCHING_MESSAGES_FAILED);
}

void MessageListView::setMessageListErrorText(const QString& text)
{
    _messageListError->setText(text);
    _messageListError->setVisible(!text.isEmpty());
}

void MessageListView::onRowChosen(IndexChangeEvent& event)
{
    if (_editModeEnabled)
        return;
    const auto message = _messages->getItemAt(event.newIndex()).object<TextMessage>();
    logger().debug("show message {0}", message);
    message->setIsRead(true);
    reportToServer(*message, false);
    setData(_messageList->dataGroup()->verticalScrollPosition());
    application().showNextView(typeOf<MessageDetailView>(), message);
}

void MessageListView::onLongPress()
{
    Pointer& pointer = stage()->pointer();
    if (!pointer.pressedObject()) // it only stopped a fling
        return;
    const int pressedRow = _messageList->dataGroup()->indexOf(pointer.pressedObject());
    pointer.cancelPress();
    setEditModeEnabled(!_editModeEnabled);
    if (_editModeEnabled)
        _messageList->setSelectedIndex(pressedRow);
}

void MessageListView::setEditModeEnabled(bool enabled)
{
    _editModeEnabled = enabled;
    // A selection that outlived the mode would be deleted, unseen, along with the next one.
    _messageList->setSelectedIndex(List::NO_SELECTION);
    _messageList->setAllowMultipleSelection(enabled);
    _editBar->setPresent(enabled);
    _refreshBar->setPresent(!enabled);
}

void MessageListView::changeMessageReadState(bool read)
{
    editSelected([read](const auto& message) {
        message->setIsRead(read);
        reportToServer(*message, false);
    });
}

void MessageListView::deleteSelected()
{
    editSelected([this](const auto& message) {
        _messages->removeItemAt(_messages->getItemIndex(message));
        reportToServer(*message, true);
    });
}

void MessageListView::editSelected(const std::function<void(const std::shared_ptr<TextMessage>&)>& edit)
{
    const ValueList selected = _messageList->selectedItems();
    if (selected.empty())
        return;
    setEditModeEnabled(false);
    for (const Value& item : selected)
        edit(item.object<TextMessage>());
}

} // namespace orvane
