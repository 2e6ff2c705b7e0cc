#pragma once

#include "platform/ui/containers/Group.h"

namespace platform {

class SkinnableComponent;

/// The look of a control. It is the control's only child, sees all of the control's styles, is put into the
/// view state that the control names, and offers the control its named parts.
class Skin : public Group {
    REFLECT(Skin, "platform.ui", Group)
public:
    /// Null until the skin is put on.
    SkinnableComponent* hostComponent() const;
    template<class T>
    T* host() const
    {
        return dynamic_cast<T*>(parent());
    }

    /// The name is a string literal. Null withdraws a part.
    void setPart(std::string_view name, UIComponent* part);
    UIComponent* part(std::string_view name) const;

protected:
    /// The skin has been put on: the place to bind to the control's properties.
    virtual void hostAttached() {}
    bool sharesParentStyles() const override { return true; }
    /// What the control's background styles mean is the skin's own business.
    QColor backgroundFill() const override { return {}; }

private:
    friend class SkinnableComponent;

    std::map<std::string_view, Weak<UIComponent>> _parts;
};

/// A control that leaves its look to a skin: the class in its style "skinClass", or else its default one. The
/// skin is put on when the control first comes onto the stage, and again when that style changes.
class SkinnableComponent : public UIComponent {
    REFLECT(SkinnableComponent, "platform.ui", UIComponent)
public:
    Skin* skin() const { return _skin.get(); }
    template<class S>
    void setSkinClass()
    {
        setStyle("skinClass", typeOf<S>());
    }

    /// Null when there is no skin yet, or it has no such part.
    template<class T = UIComponent>
    T* skinPart(std::string_view name) const
    {
        return _skin ? dynamic_cast<T*>(_skin->part(name)) : nullptr;
    }

    void invalidateSkinState();

protected:
    virtual const Type& defaultSkinClass() const = 0;
    /// A skin that has no such state stays as it is.
    virtual std::string_view currentSkinState() const { return enabled() ? "normal" : "disabled"; }
    /// A skin that lacks one of these is refused with an error.
    virtual std::vector<std::string_view> requiredParts() const { return {}; }
    virtual void partAdded(std::string_view /*name*/, UIComponent&) {}
    virtual void partRemoved(std::string_view /*name*/, UIComponent&) {}

    void createChildren() override { updateSkin(); }
    void commitProperties() override { updateSkin(); }
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;
    void styleChanged(StyleName name) override;

private:
    friend class Skin;

    void updateSkin();
    void replaceSkin(const Type& skinClass);

    std::shared_ptr<Skin> _skin;
    const Type* _skinClass = nullptr;
};

} // namespace platform
