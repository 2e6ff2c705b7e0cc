#include "app/session/ReplyWaiter.h"

#include "app/session/OrvaneManager.h"

namespace orvane {

bool ReplyWaiter::answers(const ResultEvent& result, CommandId command, Expecting expecting)
{
    if (dynamic_cast<const VersionResultEvent*>(&result))
        return expecting == Expecting::Version;
    return result.referringCommandId() == command
           || result.referringCommandId() == ResultEvent::COMMANDLESS_EVENT;
}

void ReplyWaiter::await(CommandId command, Handler handler, Expecting expecting)
{
    _command = command;
    _expecting = expecting;
    _handler = std::move(handler);
    if (!std::exchange(_self, shared(this)))
        server().addResultEventListener(this);
}

void ReplyWaiter::onResultEventReceived(const ResultEvent& result)
{
    if (!answers(result, _command, _expecting))
        return;
    // First, so that the handler can wait for the next command.
    server().removeResultEventListener(this);
    const auto guard = std::exchange(_self, nullptr);
    std::exchange(_handler, nullptr)(result);
}

} // namespace orvane
