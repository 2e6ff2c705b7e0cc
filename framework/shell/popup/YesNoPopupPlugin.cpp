#include "framework/shell/popup/YesNoPopupPlugin.h"

#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/shell/management/PopupManager.h"

namespace sarvint {

YesNoPopupPlugin::YesNoPopupPlugin()
    : _yesButtonText(localized(LocalizationKeys::LOC_YES)), _noButtonText(localized(LocalizationKeys::LOC_NO))
{
    const auto button = [this](const char* property, const QString& text, auto intention) {
        auto button = make<LnFXTextButton>(with::percentWidth(50), with::minHeight(toPX(44)),
                                           on(MouseEvent::CLICK, this, intention));
        bindProperty(property, button.get(), [&text, &button = *button] { button.setLabel(text); });
        return button;
    };
    with::fillWidth(*this);
    setContent({
        make<XHGroup>(with::fillWidth, with::gapDP(12))
            .holding({
                button("yesButtonText", _yesButtonText, &YesNoPopupPlugin::onYesIntention),
                button("noButtonText", _noButtonText, &YesNoPopupPlugin::onNoIntention),
            }),
    });
}

void YesNoPopupPlugin::closePopup()
{
    PopupManager::instance().closeCurrentPopup();
}

void YesNoPopupPlugin::answer(MouseEvent& tap, bool close, Answer function, Value data)
{
    tap.consume();
    if (close)
        closePopup();
    if (function)
        function(data);
}

} // namespace sarvint
