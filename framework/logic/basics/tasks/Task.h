#pragma once

#include "framework/logic/basics/tasks/TaskPriority.h"

namespace sarvint {

class UniqueResourceList;

class Task {
public:
    virtual ~Task() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

/// A task that works on a list of resources.
class ResourceTask : public Task {
public:
    virtual void setResources(const std::shared_ptr<UniqueResourceList>& resources) = 0;
};

class PrioritizableResourceTask : public ResourceTask {
public:
    virtual TaskPriority::Ref priority() const = 0;
    virtual void setPriority(TaskPriority::Ref priority) = 0;
};

} // namespace sarvint
