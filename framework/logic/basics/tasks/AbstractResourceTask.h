#pragma once

#include "framework/logic/basics/resources/UniqueResourceList.h"
#include "framework/logic/basics/tasks/Task.h"
#include "framework/logic/basics/tasks/TaskState.h"

namespace sarvint {

class IllegalTaskTransition : public Error {
public:
    IllegalTaskTransition(TaskState::Ref currentState, TaskState::Ref targetState, QString message = {});

    TaskState::Ref currentState() const { return _currentState; }
    TaskState::Ref targetState() const { return _targetState; }

    QString toString() const override;

private:
    TaskState::Ref _currentState;
    TaskState::Ref _targetState;
};

/// The state machine of a task. It gets as far as STARTED and CANCELING; the subclass does the work, and
/// moves on to COMPLETED, FAILED or CANCELED with `setState`. A step that the state forbids raises an
/// IllegalTaskTransition.
class AbstractResourceTask : public AbstractUniqueResource, public PrioritizableResourceTask {
    REFLECT(AbstractResourceTask, "de.sarvint.logic.basics.tasks", AbstractUniqueResource)

public:
    static constexpr auto PROPERTY_STATE = "STATE";
    static constexpr auto PROPERTY_RESOURCES = "RESOURCES";
    static constexpr auto PROPERTY_PRIORITY = "PRIORITY";
    static constexpr auto PROPERTY_SHOULDPROCESS = "SHOULDPROCESS";

    AbstractResourceTask();

    TaskState::Ref state() const;
    std::shared_ptr<UniqueResourceList> resources() const;
    /// Initializes the task, and so is allowed once.
    void setResources(const std::shared_ptr<UniqueResourceList>& resources) override;
    TaskPriority::Ref priority() const override;
    void setPriority(TaskPriority::Ref priority) override;
    bool shouldProcess() const;
    void setShouldProcess(bool shouldProcess);
    /// With it the task leaves COMPLETED and CANCELING by itself.
    bool autoResetIfCompleted() const { return _autoResetIfCompleted; }
    void setAutoResetIfCompleted(bool autoReset) { _autoResetIfCompleted = autoReset; }

    void start() override;
    void stop() override;
    /// To INITIALIZED from any state; a running task is stopped first.
    virtual void reset();
    /// Does nothing unless `canSkip`.
    virtual void skip();
    virtual bool canSkip() const;
    virtual bool canStart() const;
    bool isRunning() const override;

    /// STATE raises READ_ONLY, whatever the value.
    bool setProperty(const QString& name, const Value& value) override;
    PropertyList comparatorProperties() const override { return {PROPERTY_PRIORITY, PROPERTY_UNIQUE_ID}; }
    void propertyChanged(PropertyEvent& event) override;
    QString toString() const override;

protected:
    /// Without any check.
    void setState(TaskState::Ref state);
    /// Whether the automatic step from CANCELING to CANCELED may be taken now.
    virtual bool canSwitchToCancel() const { return true; }

    Field<TaskState::Ref> _state;
    Field<std::shared_ptr<UniqueResourceList>> _resources;
    Field<TaskPriority::Ref> _priority;
    Field<bool> _shouldProcess;

private:
    bool _autoResetIfCompleted = false;
};

} // namespace sarvint
