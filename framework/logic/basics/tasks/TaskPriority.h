#pragma once

#include "framework/logic/basics/compare/Comparator.h"
#include "framework/logic/basics/enums/EnumForGUI.h"

namespace sarvint {

class TaskPriority : public EnumForGUI, public Comparable {
    ENUMERATION(TaskPriority, "de.sarvint.logic.basics.tasks", EnumForGUI, Comparable)

public:
    static constexpr Ref LOWEST{"LOWEST"};
    static constexpr Ref LOW{"LOW"};
    static constexpr Ref STANDARD{"STANDARD"};
    static constexpr Ref HIGH{"HIGH"};
    static constexpr Ref HIGHER{"HIGHER"};

    int value() const { return _value; }
    std::shared_ptr<const ItemComparator> comparator() const override;

private:
    TaskPriority(const char* name, int value);

    int _value = 0;
};

/// Orders priorities by their number, the lowest first.
class TaskPriorityComparator : public Comparator {
public:
    TaskPriorityComparator() : Comparator(typeOf<TaskPriority>()) {}

    int compare(const Value& a, const Value& b) const override;
};

} // namespace sarvint
