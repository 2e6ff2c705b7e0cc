#include "platform/ui/navigation/ViewNavigator.h"

#include "platform/ui/display/Stage.h"
#include "platform/ui/navigation/Snapshot.h"

namespace platform {

ViewNavigator::ViewNavigator(std::shared_ptr<ActionBar> actionBar) : _actionBar(std::move(actionBar))
{
    // In this order Tab walks the screen before the header, and the header covers what overflows the screen.
    addChild(_content);
    addChild(_actionBar);
}

void ViewNavigator::pushView(const Type& view, Value data, Value context, Transition transition)
{
    open(Action::Push, {&view, std::move(data), std::move(context)}, transition);
}

void ViewNavigator::replaceView(const Type& view, Value data, Value context, Transition transition)
{
    open(Action::Replace, {&view, std::move(data), std::move(context)}, transition);
}

void ViewNavigator::popView(Transition transition)
{
    if (length() < 2)
        return;
    announceRemoval(Action::Pop);
    returnToPrevious(transition);
}

void ViewNavigator::popAll()
{
    if (_stack.empty())
        return;
    announceRemoval(Action::PopAll);
    _stack.clear();
    activate(nullptr, _defaultPopTransition);
}

void ViewNavigator::pressBackKey()
{
    const auto view = _active;
    if (!view || !view->notifyKey(View::BACK_KEY_PRESSED))
        return;
    // A listener that navigated has had this key's effect, even if it did not say so.
    if (view == _active && length() > 1 && announceRemoval(Action::Pop))
        returnToPrevious({});
}

void ViewNavigator::pressMenuKey()
{
    if (_active)
        _active->notifyKey(View::MENU_KEY_PRESSED);
}

bool ViewNavigator::announceRemoval(Action action)
{
    return !_active || _active->dispatchEvent(ViewRemovalEvent(action));
}

void ViewNavigator::open(Action action, Entry entry, Transition transition)
{
    auto view = create(entry); // first, since it may raise
    announceRemoval(action);
    if (_active && action == Action::Replace)
        _stack.pop_back();
    else if (_active)
        _stack.back().data = _active->data();
    _stack.push_back(std::move(entry));
    activate(std::move(view), transition.value_or(_defaultPushTransition));
}

void ViewNavigator::returnToPrevious(Transition transition)
{
    if (length() < 2) // a listener of the removal notice may have navigated
        return;
    auto view = create(_stack.end()[-2]);
    _stack.pop_back();
    activate(std::move(view), transition.value_or(_defaultPopTransition));
}

std::shared_ptr<View> ViewNavigator::create(const Entry& entry)
{
    auto view = entry.view->create<View>();
    view->_navigator = this;
    view->setData(entry.data);
    return view;
}

void ViewNavigator::activate(std::shared_ptr<View> view, ViewTransition transition)
{
    _active = std::move(view);
    _waiting = transition;
    if (!_slide.running())
        _change.schedule();
    acceptInput(false);
}

void ViewNavigator::finishViewChange()
{
    _slide.finish();
    if (!_waiting)
        return;
    _change.cancel();
    _waiting->duration = 0ms;
    changeView();
}

void ViewNavigator::changeView()
{
    const auto guard = keepAlive();
    _running = *std::exchange(_waiting, std::nullopt);
    if (canSlide()) {
        _formerContent = std::make_shared<Snapshot>(*_content);
        _formerActionBar = std::make_shared<Snapshot>(*_actionBar);
        addChild(_formerContent);
        addChild(_formerActionBar);
    }

    // A screen that raises must not leave the navigator half way, deaf to the dialog that reports it.
    const auto arriving = _active;
    _shown = arriving;
    guarded([&] { _content->removeAllElements(); });
    guarded([&] {
        orientShownView();
        if (arriving)
            _content->addElement(arriving);
        dispatchEvent(VIEW_CHANGE_START);
        validateNow(); // before the clock starts, so that the first layout takes nothing from the slide
    });

    if (!_formerContent)
        return completeViewChange();
    _change.cancel(); // what the new screen has asked for meanwhile waits for the slide
    _slide.start(
        {.duration = _running.duration}, [this](double progress) { slide(progress); },
        [this] { completeViewChange(); });
}

bool ViewNavigator::canSlide() const
{
    // What floats above the application, such as the splash screen, would be in the pictures.
    return _running.duration > 0ms && _shown && _active && isShowing()
           && stage()->children().back()->contains(this);
}

void ViewNavigator::slide(double progress)
{
    const double distance = _running.direction == ViewTransition::Direction::Left ? -width() : width();
    const double leaving = std::round(distance * progress);
    _formerContent->setX(leaving);
    _content->moveTo({leaving - distance, _content->y()});
    if (_running.transitionControlsWithContent) {
        _formerActionBar->setX(leaving);
        _actionBar->moveTo({leaving - distance, 0});
    } else {
        const bool fades = _running.actionBarTransitionMode == ActionBarTransitionMode::Fade;
        _formerActionBar->setAlpha(fades ? 1 - progress : 0);
    }
}

void ViewNavigator::completeViewChange()
{
    removeChild(std::exchange(_formerContent, nullptr).get());
    removeChild(std::exchange(_formerActionBar, nullptr).get());
    if (_waiting)
        _change.schedule();
    else
        acceptInput(true);
    dispatchEvent(VIEW_CHANGE_COMPLETE);
}

void ViewNavigator::acceptInput(bool accept)
{
    setMouseChildren(accept);
    setTabChildren(accept);
    if (stage() && !accept)
        stage()->releaseInput(*this);
}

void ViewNavigator::orientShownView()
{
    if (const auto state = orientationOf(size()); _shown && _shown->hasState(state))
        _shown->setCurrentState(state);
}

void ViewNavigator::commitProperties()
{
    if (!std::exchange(_started, true) && _firstView && _stack.empty())
        pushView(*_firstView);
}

void ViewNavigator::updateDisplayList(QSizeF size)
{
    const double header =
        _actionBar->includeInLayout() ? std::round(_actionBar->preferredSize().height()) : 0;
    _actionBar->setActualSize({size.width(), header});
    _content->moveTo({_content->x(), header});
    _content->setActualSize({size.width(), size.height() - header});
}

void ViewNavigator::sizeChanged(QSizeF former)
{
    UIComponent::sizeChanged(former);
    _slide.finish(); // the pictures have the former size
    orientShownView();
}

} // namespace platform
