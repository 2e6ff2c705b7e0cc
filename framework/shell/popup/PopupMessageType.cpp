#include "framework/shell/popup/PopupMessageType.h"

#include "framework/configuration/ResourceAccess.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

void PopupMessageType::defineValues()
{
    using Images = ResourceAccess;
    using Keys = LocalizationKeys;
    using Theme = BasicsColorTheme;
    const auto kind = [](Ref value, const QString& icon, const QString& colorKey, const QString& titleKey) {
        define(value, icon, titleKey, ColorProvider::getColor(colorKey));
    };
    kind(WARNING, Images::IMAGE_WARNING, Theme::MESSAGE_WARNING_COLOR, Keys::LOC_POPUP_WARNING);
    kind(ERROR, Images::IMAGE_ERROR, Theme::MESSAGE_ERROR_COLOR, Keys::LOC_POPUP_ERROR);
    kind(INFO, Images::IMAGE_INFO, Theme::MESSAGE_INFO_COLOR, Keys::LOC_POPUP_INFO);
    kind(EMPTY, Images::IMAGE_INFO, Theme::MESSAGE_INFO_COLOR, Keys::LOC_POPUP_EMPTY);
    kind(TRANSPARENT, Images::IMAGE_INFO, Theme::MESSAGE_INFO_COLOR, Keys::LOC_POPUP_TRANSPARENT);
    kind(MEDIA_AUDIO, Images::IMAGE_MEDIA_AUDIO, Theme::BUTTON_TEXT_COLOR, Keys::LOC_POPUP_MEDIA_AUDIO);
    kind(MEDIA_VIDEO, Images::IMAGE_MEDIA_VIDEO_SEQUENCE, Theme::BUTTON_TEXT_COLOR,
         Keys::LOC_POPUP_MEDIA_VIDEO);
    kind(MEDIA_IMAGE, Images::IMAGE_PICTURE, Theme::BUTTON_TEXT_COLOR, Keys::LOC_POPUP_MEDIA_IMAGE);
}

} // namespace sarvint
