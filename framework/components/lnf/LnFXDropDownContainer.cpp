#include "framework/components/lnf/LnFXDropDownContainer.h"

namespace sarvint {

LnFXDropDownContainer::LnFXDropDownContainer()
{
    setGapDP(8);
    setShowContent(false);
    setTitleContent({
        make<LnFXTextButton>(into(_button), with::fillWidth,
                             on(MouseEvent::CLICK, this, [this] { setShowContent(!showContent()); })),
    });
}

} // namespace sarvint
