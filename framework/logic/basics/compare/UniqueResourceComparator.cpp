#include "framework/logic/basics/compare/UniqueResourceComparator.h"

#include "framework/logic/basics/resources/Resource.h"
#include "platform/runtime/logging/Logger.h"

namespace sarvint {

int UniqueResourceComparator::compare(const Value& a, const Value& b) const
{
    if (const int result = checkTypes(a, b))
        return result;
    const auto first = a.as<std::shared_ptr<UniqueResource>>();
    const auto second = b.as<std::shared_ptr<UniqueResource>>();
    const auto firstId = first->uniqueId();
    const auto secondId = second->uniqueId();
    const PropertyList list = first->comparatorProperties();
    if (list.properties().isEmpty())
        return order(firstId, secondId);

    // Not a subclass's logger: the log set-up silences these lines by this name.
    const Logger log(typeOf<UniqueResourceComparator>());
    for (const QString& name : list.properties()) {
        const auto left = first->getProperty(name);
        const auto right = second->getProperty(name);
        const int result = compareProperties(left, right);
        if (result != 0) {
            log.debug("compare item{0} with item{1}: property {2} {3}<->{4}={5}", firstId, secondId, name,
                      left->shown(left->value()), right->shown(right->value()), result);
            return result;
        }
        log.debug("compare item{0} with item{1}: property {2} equal {3}, check next property", firstId,
                  secondId, name, left->shown(left->value()));
    }
    log.debug("compare item{0} with item{1}: EQUAL in sense of law ;-)", firstId, secondId);
    return 0;
}

int UniqueResourceComparator::compareProperties(const std::shared_ptr<Property>& a,
                                                const std::shared_ptr<Property>& b) const
{
    return valueFor(Property::sharedComparator()->compare(a, b));
}

} // namespace sarvint
