#pragma once

#include "framework/components/lnf/list/LnFListItemRendererClassFactory.h"

namespace sarvint {

/// Gives each renderer that it hands out the one configuration of the menu. The renderer class is
/// MenuItemRenderer or a subclass.
class MenuItemRendererClassFactory : public LnFListItemRendererClassFactory {
    REFLECT(MenuItemRendererClassFactory, "de.sarvint.components.lnf.menu", LnFListItemRendererClassFactory)
public:
    MenuItemRendererClassFactory(std::optional<Callback> clickCallBack,
                                 std::shared_ptr<AbstractGUICfg> listItemConfiguration,
                                 const Options& options);

    std::shared_ptr<DataRenderer> newInstance() override;

private:
    std::shared_ptr<AbstractGUICfg> _listItemConfiguration;
};

} // namespace sarvint
