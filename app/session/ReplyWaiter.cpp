/*
 * Waits for the result that ends one command and hands it to the handler once.
 */
#include "app/session/ReplyWaiter.h"

#include "app/session/OrvaneManager.h"

namespace orvane {

bool ReplyWaiter::answers(CommandId command)
{
    return server().endingCommand() == command;
}

void ReplyWaiter::await(CommandId command, Handler handler)
{
    _command = command;
    _handler = std::move(handler);
    // Only the first call registers. Another one during the wait just swaps the command and the
    // handler.
    if (!std::exchange(_self, shared(this)))
        OrvaneManager::instance().addResultListener(this);
}

void ReplyWaiter::onResultEventReceived(const ResultEvent& result)
{
    if (!answers(_command))
        return;
    // First, so that the handler can wait for the next command.
    OrvaneManager::instance().removeResultListener(this);
    // Keeps this object alive until the handler returns, for _self may be its last owner.
    const auto guard = std::exchange(_self, nullptr);
    std::exchange(_handler, nullptr)(result);
}

} // namespace orvane
