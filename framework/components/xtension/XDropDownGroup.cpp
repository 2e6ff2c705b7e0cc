/*
 * Builds a title group above a content group and routes content set later into the lower one.
 */
#include "framework/components/xtension/XDropDownGroup.h"

namespace sarvint {

XDropDownGroup::XDropDownGroup()
{
    // The base version is named because the class's own setContent would fill the content group
    // instead.
    XVGroup::setContent({_titleGroup, _contentGroup});
}

void XDropDownGroup::setContent(Elements content)
{
    if (assemble({_titleGroup, _contentGroup}, content))
        _contentGroup->setContent(std::move(content));
}

} // namespace sarvint
