#pragma once

#include "framework/components/lnf/list/LnFListItemRenderer.h"

namespace sarvint {

/// Wraps an LnFXMenuItem. For expandable rows, override `initAndAddListItem`.
class MenuItemRenderer : public LnFListItemRenderer {
    REFLECT(MenuItemRenderer, "de.sarvint.components.lnf.menu", LnFListItemRenderer)
public:
    /// While none is set, a new default one.
    std::shared_ptr<AbstractGUICfg> listItemConfiguration() const;
    void setListItemConfiguration(std::shared_ptr<AbstractGUICfg> configuration);

protected:
    virtual std::shared_ptr<AbstractGUICfg> defaultMenuItemCfg() const;
    void initAndAddListItem() override;

private:
    std::shared_ptr<AbstractGUICfg> _listItemConfiguration;
};

} // namespace sarvint
