/*
 * Moves a task through its states and refuses steps that do not fit. Setting the resources leads
 * from UNINITIALIZED to INITIALIZED, start to STARTED, and stop to CANCELING. The state lives in a
 * read-only property that setState writes from inside; a change of it comes back through
 * propertyChanged, which can finish a cancellation or reset a completed task.
 */
#include "framework/logic/basics/tasks/AbstractResourceTask.h"

namespace sarvint {

IllegalTaskTransition::IllegalTaskTransition(TaskState::Ref currentState, TaskState::Ref targetState,
                                             QString message)
    : Error(std::move(message)), _currentState(currentState), _targetState(targetState)
{
}

QString IllegalTaskTransition::toString() const
{
    return formatText("IllegalTaskTransition{_currentState={0},_targetState={1}, message={2}}", _currentState,
                      _targetState, message());
}

// The setters hand over to the methods, so a write through the property also meets the state check
// of setResources.
AbstractResourceTask::AbstractResourceTask()
    : _state(this, PROPERTY_STATE, {.initial = TaskState::UNINITIALIZED, .readOnly = true}),
      _resources(this, PROPERTY_RESOURCES, {.setter = [this](const auto& list) { setResources(list); }}),
      _priority(this, PROPERTY_PRIORITY,
                {.initial = TaskPriority::STANDARD, .setter = [this](auto value) { setPriority(value); }}),
      _shouldProcess(this, PROPERTY_SHOULDPROCESS, {.initial = true})
{
}

TaskState::Ref AbstractResourceTask::state() const
{
    return _state.get();
}

void AbstractResourceTask::setState(TaskState::Ref state)
{
    _state.set(state);
}

std::shared_ptr<UniqueResourceList> AbstractResourceTask::resources() const
{
    return _resources.get();
}

void AbstractResourceTask::setResources(const std::shared_ptr<UniqueResourceList>& resources)
{
    if (state() != TaskState::UNINITIALIZED)
        throw IllegalTaskTransition(state(), TaskState::UNINITIALIZED);
    // Listeners told of the new list may drop the last reference to this task before its state is
    // set.
    const auto guard = keepAlive();
    _resources.set(resources);
    setState(TaskState::INITIALIZED);
}

TaskPriority::Ref AbstractResourceTask::priority() const
{
    return _priority.get();
}

void AbstractResourceTask::setPriority(TaskPriority::Ref priority)
{
    _priority.set(priority);
}

bool AbstractResourceTask::setProperty(const QString& name, const Value& value)
{
    // Before the field would read the value as a state, which would refuse some values by their type.
    if (name == PROPERTY_STATE)
        throw PropertyError(PropertyError::READ_ONLY, PROPERTY_STATE, &typeOf<TaskState>(), value,
                            "only internally set");
    return AbstractUniqueResource::setProperty(name, value);
}

bool AbstractResourceTask::shouldProcess() const
{
    return _shouldProcess.get();
}

void AbstractResourceTask::setShouldProcess(bool shouldProcess)
{
    _shouldProcess.set(shouldProcess);
}

void AbstractResourceTask::start()
{
    // Tested first, so a task that is not to process only warns, whatever its state. A second
    // start while STARTED does nothing; a CANCELED or COMPLETED task raises until it is reset.
    if (!shouldProcess())
        logger().warn("task cannot be started because it is configured not to process!");
    else if (state() == TaskState::INITIALIZED)
        setState(TaskState::STARTED);
    else if (state() != TaskState::STARTED)
        throw IllegalTaskTransition(state(), TaskState::STARTED);
}

void AbstractResourceTask::stop()
{
    // Only asks for the cancellation; asking again while CANCELING or CANCELED does nothing.
    if (state() == TaskState::STARTED)
        setState(TaskState::CANCELING);
    else if (state() != TaskState::CANCELING && state() != TaskState::CANCELED)
        throw IllegalTaskTransition(state(), TaskState::CANCELED);
}

void AbstractResourceTask::reset()
{
    const auto guard = keepAlive();
    if (isRunning())
        stop();
    // Stopping may already have led to CANCELED through propertyChanged; either way the task
    // becomes INITIALIZED and can start again with the resources it has.
    setState(TaskState::INITIALIZED);
}

void AbstractResourceTask::skip()
{
    if (canSkip())
        setState(TaskState::SKIP);
}

bool AbstractResourceTask::canSkip() const
{
    return state() == TaskState::INITIALIZED || state() == TaskState::CANCELED;
}

bool AbstractResourceTask::canStart() const
{
    return state() == TaskState::INITIALIZED;
}

bool AbstractResourceTask::isRunning() const
{
    // CANCELING still counts, since the cancellation is not finished.
    return state() == TaskState::STARTED || state() == TaskState::CANCELING;
}

void AbstractResourceTask::propertyChanged(PropertyEvent& event)
{
    AbstractUniqueResource::propertyChanged(event);
    if (!_autoResetIfCompleted || !event.concerns(PROPERTY_STATE))
        return;
    // Both branches change the state and so cause a nested call, which ends there: INITIALIZED and
    // CANCELED match neither test.
    if (state() == TaskState::COMPLETED)
        reset();
    else if (state() == TaskState::CANCELING && canSwitchToCancel())
        setState(TaskState::CANCELED);
}

QString AbstractResourceTask::toString() const
{
    return AbstractUniqueResource::toString()
           + formatText("{_state={0},_resources={1},_priority={2}}", _state, _resources, _priority);
}

} // namespace sarvint
