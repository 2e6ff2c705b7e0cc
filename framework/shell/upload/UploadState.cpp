/*
 * Gives each upload state the localized text and the theme colour that the GUI shows for it; none
 * has an icon.
 */
#include "framework/shell/upload/UploadState.h"

#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

void UploadState::defineValues()
{
    using Keys = LocalizationKeys;
    using Theme = BasicsColorTheme;
    for (const auto& [value, textKey, colorKey] : {
             // Only the first row names std::tuple. The loop takes its element type from that row,
             // and the plain braces of the others are converted to it, so it must stay first when
             // rows are moved.
             std::tuple{UPLOADED, Keys::LOC_UPLOADED, Theme::UPLOAD_STATE_UPLOADED_COLOR},
             {UPLOADING, Keys::LOC_UPLOADING, Theme::UPLOAD_STATE_UPLOADING_COLOR},
             {FAILED, Keys::LOC_FAILED, Theme::UPLOAD_STATE_FAILED_COLOR},
             {QUEUED, Keys::LOC_QUEUED, Theme::UPLOAD_STATE_QUEUED_COLOR},
             {SKIP, Keys::LOC_SKIP, Theme::UPLOAD_STATE_SKIP_COLOR},
             {BLOCKED, Keys::LOC_BLOCKED, Theme::UPLOAD_STATE_BLOCKED_COLOR},
         })
        define(value, NO_ICON, textKey, ColorProvider::getColor(colorKey));
}

} // namespace sarvint
