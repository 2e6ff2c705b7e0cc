#include "framework/logic/basics/tasks/TaskState.h"

#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

void TaskState::defineValues()
{
    using Keys = LocalizationKeys;
    using Theme = BasicsColorTheme;
    const auto state = [](Ref value, const QString& textKey, const QString& colorKey) {
        define(value, NO_ICON, textKey, ColorProvider::getColor(colorKey));
    };
    state(UNINITIALIZED, Keys::LOC_SKIP, Theme::TASK_STATE_UNINITIALIZED_COLOR);
    state(INITIALIZED, Keys::LOC_QUEUED, Theme::TASK_STATE_INITIALIZED_COLOR);
    state(STARTED, Keys::LOC_STARTED, Theme::TASK_STATE_STARTED_COLOR);
    state(COMPLETED, Keys::LOC_COMPLETED, Theme::TASK_STATE_COMPLETED_COLOR);
    state(FAILED, Keys::LOC_FAILED, Theme::TASK_STATE_FAILED_COLOR);
    state(CANCELING, Keys::LOC_CANCELING, Theme::TASK_STATE_CANCELING_COLOR);
    state(CANCELED, Keys::LOC_CANCELED, Theme::TASK_STATE_CANCELED_COLOR);
    state(SKIP, Keys::LOC_SKIP, Theme::TASK_STATE_SKIP_COLOR);
}

} // namespace sarvint
