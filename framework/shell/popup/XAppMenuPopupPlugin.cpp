#include "framework/shell/popup/XAppMenuPopupPlugin.h"

namespace sarvint {

XAppMenuPopupPlugin::XAppMenuPopupPlugin()
{
    with::fill(*this);
    setMouseEnabledWhereTransparent(false);
    addElement(make<XGroup>(into(_lnfAppMenuPopupPluginContent), with::fill));
    setMenuGroup(std::make_shared<XAppMenu>());
}

void XAppMenuPopupPlugin::setMenuGroup(std::shared_ptr<XAppMenu> menu)
{
    _menuGroup = std::move(menu);
    with::fill(*_menuGroup);
    _menuGroup->setVerticalAlign(VerticalAlign::Bottom);
    _menuGroup->setHorizontalAlign(HorizontalAlign::Center);
}

void XAppMenuPopupPlugin::setContent(Elements content)
{
    if (content.size() == 1 && content.front() == _lnfAppMenuPopupPluginContent)
        return;
    _menuGroup->setContent(std::move(content));
    _lnfAppMenuPopupPluginContent->setContent({_menuGroup});
}

} // namespace sarvint
