#pragma once

#include "framework/components/xtension/XGroup.h"

namespace sarvint {

/// What a popup carries besides its title and its message. Whatever implements it is also a UIComponent.
class PopupPlugin {
    REFLECT_INTERFACE(PopupPlugin, "de.sarvint.shell.popup")
public:
    virtual ~PopupPlugin() = default;

    /// False keeps the surrounding popup open against the back key.
    virtual bool allowCloseOnBack() const = 0;
    virtual void setAllowCloseOnBack(bool allow) = 0;
};

/// Bindable: "allowCloseOnBack".
class EmptyPopupPlugin : public XGroup, public PopupPlugin {
    REFLECT(EmptyPopupPlugin, "de.sarvint.shell.popup", XGroup, PopupPlugin)
public:
    bool allowCloseOnBack() const override { return _allowCloseOnBack; }
    void setAllowCloseOnBack(bool allow) override
    {
        changeProperty("allowCloseOnBack", _allowCloseOnBack, allow);
    }

private:
    bool _allowCloseOnBack = true;
};

} // namespace sarvint
