#pragma once

#include "platform/runtime/core/Error.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace platform {

enum class AspectRatio { Any, Portrait, Landscape };
constexpr auto wordsOf(AspectRatio)
{
    return std::array{"any", "portrait", "landscape"};
}

/// What the application says about itself.
struct Descriptor {
    QString id;
    QString name;
    QString version;
    bool autoOrients = true;
    AspectRatio aspectRatio = AspectRatio::Any;
};

/// An exception left a handler. Unless a listener prevents the default, it is printed; the process goes on.
class UncaughtErrorEvent : public Event {
public:
    static constexpr EventType<UncaughtErrorEvent> UNCAUGHT_ERROR{"uncaughtError"};

    explicit UncaughtErrorEvent(ErrorDescription error)
        : Event(UNCAUGHT_ERROR.name, {.cancelable = true}), _error(std::move(error))
    {
    }

    const ErrorDescription& error() const { return _error; }

private:
    ErrorDescription _error;
};

/// The running application, as the operating system sees it.
class Runtime : public EventDispatcher {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    /// The last chance to save something; sent once.
    static constexpr EventType<Event> EXITING{"exiting"};

    static Runtime& instance();

    const Descriptor& descriptor() const { return _descriptor; }
    void setDescriptor(Descriptor descriptor) { _descriptor = std::move(descriptor); }

    bool isActive() const { return _active; }
    /// For the host: the application came to the front or left it.
    void setActive(bool active);

    /// Runs the event loop until `exit`, and gives the status for `main` to return.
    int run();
    /// Announces EXITING and ends the event loop once the current handler has returned.
    void exit(int status = 0);
    /// The status given to `exit`; none before.
    std::optional<int> exitStatus() const { return _exitStatus; }

    /// Only inside a catch block.
    void reportCurrentException() noexcept;

private:
    Runtime();

    Descriptor _descriptor;
    bool _active = true;
    bool _reporting = false;
    std::optional<int> _exitStatus;
};

/// Wraps every call that comes in from Qt or from a C library: an exception must not unwind through those,
/// and becomes the uncaught-error event.
void guarded(const auto& action) noexcept
{
    try {
        action();
    } catch (...) {
        Runtime::instance().reportCurrentException();
    }
}

} // namespace platform
