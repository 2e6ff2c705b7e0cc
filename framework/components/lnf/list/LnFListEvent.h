/*
 * Defines an event that carries a resource and the index of its renderer, with separate types for
 * edit, click, delete and long press. Both values are set at construction and can only be read
 * afterwards.
 */
#pragma once

#include "framework/logic/basics/resources/Resource.h"
#include "platform/runtime/core/Text.h"

namespace sarvint {

/// How the owner of a list reports what the user means to do with a row's resource.
class LnFListEvent : public Event {
public:
    static constexpr EventType<LnFListEvent> EDIT_INTENTION{"EDIT_INTENTION"};
    static constexpr EventType<LnFListEvent> CLICK_INTENTION{"CLICK_INTENTION"};
    static constexpr EventType<LnFListEvent> DELETE_INTENTION{"DELETE_INTENTION"};
    static constexpr EventType<LnFListEvent> LONGPRESS_INTENTION{"LONGPRESS_INTENTION"};

    // Only the name of the type reaches the base event. The resource is shared, so the event keeps
    // it alive.
    LnFListEvent(EventType<LnFListEvent> type, std::shared_ptr<UniqueResource> resource, int rendererIndex)
        : Event(type.name), _resource(std::move(resource)), _rendererIndex(rendererIndex)
    {
    }

    const std::shared_ptr<UniqueResource>& resource() const { return _resource; }
    int rendererIndex() const { return _rendererIndex; }

    QString toString() const override
    {
        return Event::toString() + formatText("{_resource={0}}", Value(_resource));
    }

private:
    std::shared_ptr<UniqueResource> _resource;
    int _rendererIndex;
};

} // namespace sarvint
