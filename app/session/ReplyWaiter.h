#pragma once

#include "app/Namespace.h"
#include "framework/communication/connection/ResultEvent.h"

#include <functional>

namespace orvane {

/// Picks the reply to one command out of the connection's broadcast.
///
/// It owns itself while it waits, so the reply is taken even when the screen that asked is gone by then. A
/// handler therefore holds its screen weakly.
class ReplyWaiter : public Object, public ResultEventListener {
public:
    using Handler = std::function<void(const ResultEvent&)>;

    /// Whether the result that is being broadcast ends that command, a failure included. The connection
    /// tells, for a result may carry no command number, or another one.
    static bool answers(CommandId command);

    /// Gives up a command that it still waits for.
    void await(CommandId command, Handler handler);
    bool isWaiting() const { return bool(_self); }

    void onResultEventReceived(const ResultEvent& result) override;

private:
    std::shared_ptr<ReplyWaiter> _self;
    CommandId _command = 0;
    Handler _handler;
};

inline bool succeeded(const ResultEvent& result)
{
    return result.resultCode() == ResultCode::RC_OK;
}

} // namespace orvane
