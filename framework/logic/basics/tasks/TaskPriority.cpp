#include "framework/logic/basics/tasks/TaskPriority.h"

#include "framework/configuration/ResourceAccess.h"

namespace sarvint {

void TaskPriority::defineValues()
{
    define(LOWEST, -1000);
    define(LOW, -500);
    define(STANDARD, 0);
    define(HIGH, 500);
    define(HIGHER, 1000);
}

TaskPriority::TaskPriority(const char* name, int value)
    : EnumForGUI(name, ResourceAccess::IMAGE_TASK, "Task"), _value(value)
{
}

std::shared_ptr<const ItemComparator> TaskPriority::comparator() const
{
    static const auto& comparator = *new std::shared_ptr(std::make_shared<TaskPriorityComparator>());
    return comparator;
}

int TaskPriorityComparator::compare(const Value& a, const Value& b) const
{
    checkTypes(a, b);
    return order(a.object<TaskPriority>()->value(), b.object<TaskPriority>()->value());
}

} // namespace sarvint
