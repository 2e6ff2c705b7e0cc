#pragma once

#include "platform/ui/containers/Group.h"

namespace platform {

class ViewNavigator;

/// The navigator is about to take the screen away. Preventing the default refuses the pop that the back key
/// would cause by itself; what the program asks of the navigator happens regardless.
class ViewRemovalEvent : public Event {
public:
    enum class Action { Push, Replace, Pop, PopAll };

    static constexpr EventType<ViewRemovalEvent> REMOVING{"removing"};

    explicit ViewRemovalEvent(Action action) : Event(REMOVING.name, {.cancelable = true}), _action(action) {}

    Action action() const { return _action; }

private:
    Action _action;
};

/// One screen. It fills the navigator below the action bar, is white unless its styles say otherwise, and is
/// put into the state "portrait" or "landscape" if it has it. The navigator makes it from its Type, so a
/// screen needs a REFLECT line and a constructor without arguments; its data is there before PREINITIALIZE.
class View : public Group {
    REFLECT(View, "platform.ui", Group)
public:
    /// Both are cancelable.
    static constexpr EventType<Event> BACK_KEY_PRESSED{"backKeyPressed"};
    static constexpr EventType<Event> MENU_KEY_PRESSED{"menuKeyPressed"};

    View();

    /// The navigator that made the screen.
    ViewNavigator* navigator() const;

    const QString& name() const { return _name; }
    void setName(QString name) { _name = std::move(name); }

    /// Bindable. It is all that outlasts the screen while another covers it.
    const Value& data() const { return _data; }
    void setData(Value data) { changeProperty("data", _data, std::move(data)); }

    /// Sends the screen one of its two key notices. False when a listener cancelled it.
    bool notifyKey(EventType<Event> key) { return dispatchEvent(Event(key, {.cancelable = true})); }

protected:
    QColor backgroundFill() const override;

private:
    friend class ViewNavigator;

    Weak<ViewNavigator> _navigator;
    QString _name;
    Value _data;
};

inline constexpr std::string_view PORTRAIT = "portrait";
inline constexpr std::string_view LANDSCAPE = "landscape";

/// The name of the view state for a screen of that size.
inline std::string_view orientationOf(QSizeF size)
{
    return size.width() > size.height() ? LANDSCAPE : PORTRAIT;
}

} // namespace platform
