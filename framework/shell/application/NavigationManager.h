#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"
#include "platform/runtime/events/EventDispatcher.h"
#include "platform/ui/navigation/ViewTransition.h"

namespace sarvint {

class GenericView;

class ViewTransitionData {
public:
    explicit ViewTransitionData(std::optional<ViewTransition> transition) : _transition(transition) {}

    const std::optional<ViewTransition>& transition() const { return _transition; }

private:
    std::optional<ViewTransition> _transition;
};

class ViewPushData : public ViewTransitionData {
public:
    explicit ViewPushData(const Type& view, Value data = {}, Value context = {},
                          std::optional<ViewTransition> transition = {})
        : ViewTransitionData(transition), _view(&view), _data(std::move(data)), _context(std::move(context))
    {
    }

    const Type& view() const { return *_view; }
    const Value& data() const { return _data; }
    const Value& context() const { return _context; }
    void setData(Value data) { _data = std::move(data); }
    void setContext(Value context) { _context = std::move(context); }

private:
    const Type* _view;
    Value _data;
    Value _context;
};

/// Moves between screens, which are named by their class: `showNextView(typeOf<LoginView>())`. A popup on the
/// active screen is closed first. No transition means the default one.
class NavigationManager {
public:
    using Transition = std::optional<ViewTransition>;
    using ViewStack = std::vector<const Type*>;

    virtual ~NavigationManager() = default;

    virtual void showNextView(const Type& view, Value data = {}, Value context = {},
                              Transition transition = {}) = 0;
    virtual void showNextViewAlt(const ViewPushData& pushData) = 0;
    /// With a popup showing, closing that is the whole step.
    virtual void showPreviousView(Transition transition = {}) = 0;
    /// Where the first screen is active already it only gets the data, and keeps its popup.
    virtual void showFirstView(Value data = {}) = 0;
    /// Starts the stack over with that screen, unless the first one is active, which then gets the data.
    /// Which class counts as the first does not change.
    virtual void showNewFirstView(const Type& view, Value data = {}) = 0;
    /// Makes the class the first one, and shows it as `showFirstView` does.
    virtual void setFirstView(const Type& view, Value data = {}) = 0;
    /// Starts the stack over with the screens of the home-view stack.
    virtual void showHomeView(Value data = {}) = 0;

    virtual GenericView* getActiveView() const = 0;
    virtual const Type* getFirstView() const = 0;
    /// The last of the home-view stack, or else the first view.
    virtual const Type* getHomeView() const = 0;
    virtual bool isFirstViewActive() const = 0;

    /// Called after each completed screen change. A listener that comes or goes during those calls counts
    /// from the next change.
    virtual ListenerId addViewChangeListener(std::function<void(Event&)> listener) = 0;
    virtual void removeViewChangeListener(ListenerId listener) = 0;

    virtual const ViewStack& homeViewStack() const = 0;
    virtual void setHomeViewStack(ViewStack stack) = 0;
};

} // namespace sarvint
