#pragma once

#include "platform/runtime/time/Frames.h"
#include "platform/ui/core/Tween.h"
#include "platform/ui/navigation/ActionBar.h"
#include "platform/ui/navigation/View.h"
#include "platform/ui/navigation/ViewTransition.h"

namespace platform {

/// A stack of screens under an action bar. Only the top one exists; the others are a class and their data.
///
/// An operation changes the stack and `activeView` at once, so each sees what the one before it did. The
/// display follows at the end of the frame, or when the running transition is over, in one step however many
/// operations there were. Until it has arrived nothing in the navigator takes input.
class ViewNavigator : public UIComponent {
    REFLECT(ViewNavigator, "platform.ui", UIComponent)
public:
    /// None stands for the navigator's default.
    using Transition = std::optional<ViewTransition>;

    /// The new screen is on the stage and about to slide in: the moment to give the action bar its new
    /// content.
    static constexpr EventType<Event> VIEW_CHANGE_START{"viewChangeStart"};
    static constexpr EventType<Event> VIEW_CHANGE_COMPLETE{"viewChangeComplete"};

    explicit ViewNavigator(std::shared_ptr<ActionBar> actionBar);

    /// The class that is pushed in the navigator's first frame, unless another has been by then.
    const Type* firstView() const { return _firstView; }
    void setFirstView(const Type* view) { _firstView = view; }

    ViewTransition& defaultPushTransition() { return _defaultPushTransition; }
    ViewTransition& defaultPopTransition() { return _defaultPopTransition; }

    int length() const { return static_cast<int>(_stack.size()); }
    /// Null while the stack is empty.
    View* activeView() const { return _active.get(); }
    /// What the active screen was pushed with besides its data.
    Value context() const { return _stack.empty() ? Value() : _stack.back().context; }

    void pushView(const Type& view, Value data = {}, Value context = {}, Transition transition = {});
    void replaceView(const Type& view, Value data = {}, Value context = {}, Transition transition = {});
    /// The last screen stays.
    void popView(Transition transition = {});
    void popAll();

    /// Tells the active screen of the back key, and pops it unless it objects.
    void pressBackKey();
    void pressMenuKey();
    /// Brings the display up to date now, without waiting for a transition.
    void finishViewChange();

protected:
    void commitProperties() override;
    void updateDisplayList(QSizeF size) override;
    void sizeChanged(QSizeF former) override;

private:
    using Action = ViewRemovalEvent::Action;

    struct Entry {
        const Type* view;
        Value data;
        Value context;
    };

    bool announceRemoval(Action action);
    void open(Action action, Entry entry, Transition transition);
    void returnToPrevious(Transition transition);
    std::shared_ptr<View> create(const Entry& entry);
    void activate(std::shared_ptr<View> view, ViewTransition transition);

    void changeView();
    bool canSlide() const;
    void slide(double progress);
    void completeViewChange();
    void acceptInput(bool accept);
    void orientShownView();

    const Type* _firstView = nullptr;
    ViewTransition _defaultPushTransition;
    ViewTransition _defaultPopTransition{.direction = ViewTransition::Direction::Right};
    std::vector<Entry> _stack;
    std::shared_ptr<View> _active;
    bool _started = false;

    std::shared_ptr<ActionBar> _actionBar;
    std::shared_ptr<Group> _content = std::make_shared<Group>();
    Weak<View> _shown;

    /// Set while the display is behind the stack.
    std::optional<ViewTransition> _waiting;
    ViewTransition _running;
    /// The screen that slides out is gone already; these pictures stand in for it.
    std::shared_ptr<DisplayObject> _formerContent;
    std::shared_ptr<DisplayObject> _formerActionBar;
    Tween _slide;
    EndOfFrameCall _change{[this] { changeView(); }};
};

} // namespace platform
