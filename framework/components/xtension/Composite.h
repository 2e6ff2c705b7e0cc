#pragma once

#include "framework/components/xtension/XGroup.h"

namespace sarvint {

/// A group with a fixed inner layout, whose properties reach its parts in `commitProperties`.
template<class Base>
class Composite : public Base {
protected:
    /// The first step of a `setContent` that routes its user's elements into a part: the root parts become
    /// the group's own content. False when the given content is just those parts, which leaves nothing to
    /// route.
    bool assemble(const Elements& rootParts, const Elements& content)
    {
        Base::setContent(rootParts);
        return content != rootParts;
    }

    /// For a part that is held apart until the content is given, and then fills its place.
    template<class Part>
    static void replacePart(std::shared_ptr<Part>& part, const std::shared_ptr<Part>& replacement)
    {
        part = replacement;
        with::fill(*part);
    }

    /// Stores a bindable property for the next `commitProperties`.
    template<class T>
    void change(const char* name, T& field, std::type_identity_t<T> value)
    {
        const auto guard = this->keepAlive();
        if (this->changeProperty(name, field, std::move(value)))
            this->invalidateProperties();
    }
};

} // namespace sarvint
