#include "framework/shell/popup/XAppMenuPopupPlugin.h"

namespace sarvint {

XAppMenuPopupPlugin::XAppMenuPopupPlugin()
{
    with::fill(*this);
    setMouseEnabledWhereTransparent(false);
    addElement(make<XGroup>(into(lnfAppMenuPopupPluginContent), with::fill));
    setMenuGroup(std::make_shared<XAppMenu>());
}

void XAppMenuPopupPlugin::setMenuGroup(std::shared_ptr<XAppMenu> menu)
{
    menuGroup = std::move(menu);
    with::fill(*menuGroup);
    menuGroup->setVerticalAlign(VerticalAlign::Bottom);
    menuGroup->setHorizontalAlign(HorizontalAlign::Center);
}

void XAppMenuPopupPlugin::setContent(Elements content)
{
    if (content.size() == 1 && content.front() == lnfAppMenuPopupPluginContent)
        return;
    menuGroup->setContent(std::move(content));
    lnfAppMenuPopupPluginContent->setContent({menuGroup});
}

} // namespace sarvint
