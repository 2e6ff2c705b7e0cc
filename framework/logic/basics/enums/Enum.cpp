#include "framework/logic/basics/enums/Enum.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/logging/Logger.h"

#include <utility>

namespace sarvint {
namespace {

struct Entry {
    /// Null once it has run.
    void (*defineValues)() = nullptr;
    Enum::Values values;
    std::map<int, std::shared_ptr<const Enum>> byOrdinal;
};

std::map<QString, Entry>& registry()
{
    static auto& entries = *new std::map<QString, Entry>;
    return entries;
}

const Entry* definedEntry(const QString& typeName)
{
    auto found = registry().find(typeName);
    if (found == registry().end()) {
        // The name may be written dotted; the type knows its own form.
        const Type* type = Type::find(typeName);
        found = type ? registry().find(type->name()) : registry().end();
    }
    if (found == registry().end())
        return nullptr;
    Entry& entry = found->second;
    if (const auto defineValues = std::exchange(entry.defineValues, nullptr)) {
        try {
            defineValues();
        } catch (...) {
            // Asked too early, say before there is a colour theme: the next use tries again.
            if (entry.values.empty())
                entry.defineValues = defineValues;
            throw;
        }
    }
    return &entry;
}

} // namespace

std::shared_ptr<const Enum> Enum::getByName(const QString& typeName, const QString& name)
{
    const Values* known = values(typeName);
    return known && known->contains(name) ? known->at(name) : nullptr;
}

std::shared_ptr<const Enum> Enum::getByOrdinal(const QString& typeName, int ordinal)
{
    const Entry* entry = definedEntry(typeName);
    if (!entry || ordinal >= std::ssize(entry->values) || !entry->byOrdinal.contains(ordinal))
        return nullptr;
    return entry->byOrdinal.at(ordinal);
}

const Enum::Values* Enum::values(const QString& typeName)
{
    const Entry* entry = definedEntry(typeName);
    return entry ? &entry->values : nullptr;
}

int Enum::compareTo(const Enum* other) const
{
    if (!other || _ordinal < other->_ordinal)
        return -1;
    return _ordinal > other->_ordinal ? 1 : 0;
}

QString Enum::toString() const
{
    return classType().name() + "." + name();
}

const Type& Enum::declare(const Type& type, void (*defineValues)())
{
    registry()[type.name()].defineValues = defineValues;
    return type;
}

void Enum::registerValue(std::shared_ptr<Enum> value)
{
    Entry& entry = registry()[value->classType().name()];
    if (!entry.values.emplace(value->name(), value).second)
        throw Error(value->toString() + ": Already defined");
    if (value->_ordinal == NO_ORDINAL)
        value->_ordinal = static_cast<int>(entry.values.size()) - 1;
    entry.byOrdinal[value->_ordinal] = value;
    Logger(typeOf<Enum>()).debug("registered enum value {0} with ordinal {1}", value, value->_ordinal);
}

std::shared_ptr<const Enum> Enum::definedValue(const Type& type, const char* name)
{
    if (!name)
        return nullptr;
    if (auto value = getByName(type.name(), name))
        return value;
    throw ReferenceError(type.name() + "." + name + " is not defined.");
}

} // namespace sarvint
