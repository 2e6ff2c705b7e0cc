#pragma once

#include "app/Texts.h"
#include "app/session/ReplyWaiter.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/shell/application/CustomViewNavigatorApplication.h"
#include "framework/shell/view/GenericView.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/ui/containers/Scroller.h"

namespace orvane {

/// What all of the app's screens share: a title, a background picture, and a way to ask the server.
class Page : public GenericView, public ResultEventListener {
    REFLECT(Page, "de.tessiform.orvane.views", GenericView)
public:
    static constexpr int MARGIN_DP = 16;

    /// False once the navigator has moved on, although the screen may still show until the frame ends.
    bool isActive() const;
    CustomViewNavigatorApplication& application() const { return *parentApplication(); }

    /// The reply to the command given to `await`, unless the screen has left by then.
    void onResultEventReceived(const ResultEvent&) override {}

protected:
    Page(const char* titleKey, const char* background);

    /// Puts the content in front of the background.
    void setPage(std::shared_ptr<UIComponent> content);
    /// The usual content: one column, no wider than is good to read, that scrolls when the screen is too low.
    void setColumn(Elements rows);
    /// Null without a column.
    Scroller* scroller() const { return _scroller.get(); }

    /// The screen waits for one command at a time.
    void await(CommandId command);
    /// The same behind the waiting popup, which closes before the reply is handled.
    void awaitBehindPopup(CommandId command);

    /// A click handler that pushes the screen.
    template<class Screen>
    auto pushing()
    {
        return [this] { application().showNextView(typeOf<Screen>()); };
    }
    /// A click handler that makes the screen the first and only one.
    template<class Screen>
    auto restartingAt()
    {
        return [this] { application().setFirstView(typeOf<Screen>()); };
    }

private:
    const char* _background;
    std::shared_ptr<Scroller> _scroller;
    std::shared_ptr<ReplyWaiter> _waiter = std::make_shared<ReplyWaiter>();
};

} // namespace orvane
