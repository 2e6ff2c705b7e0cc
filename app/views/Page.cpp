#include "app/views/Page.h"

#include "framework/components/xtension/XImage.h"
#include "framework/components/xtension/XScroller.h"
#include "platform/ui/navigation/ViewNavigator.h"

namespace orvane {
namespace {

constexpr int COLUMN_WIDTH_DP = 440;

} // namespace

Page::Page(const char* titleKey, const char* background) : _background(background)
{
    setName(titleKey);
    setStyle("backgroundAlpha", 0); // the picture covers it, and painting both would double the work
    // The overlay of a popup sets the content back well enough.
    viewContentGroup().setStyle("disabledAlpha", 1);
}

bool Page::isActive() const
{
    return navigator() && navigator()->activeView() == this;
}

void Page::setPage(std::shared_ptr<UIComponent> content)
{
    setContent({
        make<XImage>(with::fill, with::source(_background), with::scaleMode(ScaleMode::Stretch)),
        std::move(content),
    });
}

void Page::setColumn(Elements rows)
{
    const auto column = make<XVGroup>(with::fillWidth, with::maxWidthDP(COLUMN_WIDTH_DP), with::gapDP(12));
    const auto viewport =
        make<XVGroup>(with::paddingDP(MARGIN_DP), with::horizontalAlign(HorizontalAlign::Center));
    _scroller =
        make<XScroller>(with::fill, with::viewport(viewport.holding({column.holding(std::move(rows))})));
    _scroller->setHorizontalScrollPolicy(ScrollPolicy::Off);
    setPage(_scroller);
}

void Page::await(CommandId command)
{
    _waiter->await(command, [page = Weak(this)](const ResultEvent& result) {
        if (!page || !page->isActive())
            return;
        const auto guard = page->keepAlive();
        page->showWaitingPopup(false);
        page->onResultEventReceived(result);
    });
}

void Page::awaitBehindPopup(CommandId command)
{
    showWaitingPopup(true);
    await(command);
}

} // namespace orvane
