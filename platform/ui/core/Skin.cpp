/*
 * Puts a skin on a control, keeps it in the control's current state and tells the control of its
 * parts as they come and go. Changes of style or state only invalidate; updateSkin() does the work
 * when properties are committed. The control takes its measure from the skin and gives the skin
 * its whole size.
 */
#include "platform/ui/core/Skin.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Text.h"

namespace platform {

SkinnableComponent* Skin::hostComponent() const
{
    return host<SkinnableComponent>();
}

void Skin::setPart(std::string_view name, UIComponent* part)
{
    // Without a host the part is only recorded; replaceSkin() announces it once the skin is on.
    UIComponent* former = std::exchange(_parts[name], part).get();
    auto* host = hostComponent();
    if (!host || former == part)
        return;
    if (former)
        host->partRemoved(name, *former);
    if (part)
        host->partAdded(name, *part);
}

UIComponent* Skin::part(std::string_view name) const
{
    // Unlike operator[], find() adds no entry for an unknown name.
    const auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : found->second.get();
}

void SkinnableComponent::invalidateSkinState()
{
    invalidateProperties();
}

void SkinnableComponent::updateSkin()
{
    if (const Type* wanted = style("skinClass", &defaultSkinClass()); wanted != _skinClass)
        replaceSkin(*wanted);
    // Comes after the replacement, so that a new skin gets its state in the same pass.
    if (const auto state = currentSkinState(); _skin && _skin->hasState(state))
        _skin->setCurrentState(state);
}

void SkinnableComponent::replaceSkin(const Type& skinClass)
{
    // Noted before the checks: a class refused for a missing part is not tried again at each pass,
    // and the former skin stays on.
    _skinClass = &skinClass;
    const auto skin = skinClass.create<Skin>();
    for (const auto name : requiredParts()) {
        if (!skin->part(name))
            throw Error(
                formatText("Required skin part {0} cannot be found in {1}.", name.data(), skinClass.name()));
    }

    const auto announceParts = [this](auto announce) {
        // Walks a copy, because a handler may call setPart() and change the map.
        for (const auto parts = _skin->_parts; const auto& [name, part] : parts) {
            if (part)
                (this->*announce)(name, *part.get());
        }
    };
    if (_skin) {
        // Done while _skin is still the old one, so skinPart() finds its parts during
        // partRemoved().
        announceParts(&SkinnableComponent::partRemoved);
        removeChild(_skin.get());
    }
    _skin = skin;
    addChildAt(skin, 0);
    // The skin finds its host through its parent, so it must be a child by now.
    skin->hostAttached();
    announceParts(&SkinnableComponent::partAdded);
    invalidateSize();
    invalidateDisplayList();
}

QSizeF SkinnableComponent::measure()
{
    return _skin ? _skin->preferredSize() : QSizeF(0, 0);
}

void SkinnableComponent::updateDisplayList(QSizeF size)
{
    if (_skin)
        _skin->setActualSize(size);
}

void SkinnableComponent::styleChanged(StyleName name)
{
    UIComponent::styleChanged(name);
    if (name.empty() || name == "skinClass")
        invalidateProperties();
}

} // namespace platform
