#pragma once

#include "platform/ui/containers/Group.h"

namespace platform {

/// The header above the screens, in its style "chromeColor". The outer areas are as wide as their content and
/// the title area takes the rest; each is a row of the bar's height.
class ActionBar : public HGroup {
    REFLECT(ActionBar, "platform.ui", HGroup)
public:
    ActionBar();

    void setNavigationContent(Elements content) { _navigationArea->setContent(std::move(content)); }
    void setTitleContent(Elements content) { _titleArea->setContent(std::move(content)); }
    void setActionContent(Elements content) { _actionArea->setContent(std::move(content)); }

protected:
    QColor backgroundFill() const override;
    QSizeF measure() override;

private:
    std::shared_ptr<HGroup> _navigationArea;
    std::shared_ptr<HGroup> _titleArea;
    std::shared_ptr<HGroup> _actionArea;
};

} // namespace platform
