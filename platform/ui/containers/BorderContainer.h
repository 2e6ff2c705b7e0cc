#pragma once

#include "platform/ui/containers/Group.h"

namespace platform {

/// Content inside a frame that is drawn from the styles "backgroundColor", "backgroundAlpha",
/// "borderVisible", "borderColor", "borderAlpha", "borderWeight" and "cornerRadius".
class BorderContainer : public UIComponent {
    REFLECT(BorderContainer, "platform.ui", UIComponent)
public:
    BorderContainer();

    Group& contentGroup() const { return *_contentGroup; }
    void setContent(Elements content) { _contentGroup->setContent(std::move(content)); }
    void addElement(std::shared_ptr<UIComponent> element) { _contentGroup->addElement(std::move(element)); }

protected:
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;

private:
    double inset() const;

    std::shared_ptr<Group> _contentGroup = std::make_shared<Group>();
};

} // namespace platform
