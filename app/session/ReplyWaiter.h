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
    /// A version result carries no command number, so only a waiter that asked for one may take it.
    enum class Expecting { Reply, Version };

    /// Whether the result answers that command. One without a number, such as a 404, may answer any.
    static bool answers(const ResultEvent& result, CommandId command, Expecting expecting = Expecting::Reply);

    /// Gives up a command that it still waits for.
    void await(CommandId command, Handler handler, Expecting expecting = Expecting::Reply);
    bool isWaiting() const { return bool(_self); }

    void onResultEventReceived(const ResultEvent& result) override;

private:
    std::shared_ptr<ReplyWaiter> _self;
    CommandId _command = 0;
    Expecting _expecting = Expecting::Reply;
    Handler _handler;
};

inline bool succeeded(const ResultEvent& result)
{
    return result.resultCode() == ResultCode::RC_OK;
}

} // namespace orvane
