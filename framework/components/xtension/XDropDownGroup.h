/*
 * Stacks two full-width groups, a title and a body, and lets callers fill either and hide the
 * body.
 */
#pragma once

#include "framework/components/xtension/Composite.h"

namespace sarvint {

/// A title above content that can be hidden. At first it is shown.
class XDropDownGroup : public Composite<XVGroup> {
    REFLECT(XDropDownGroup, "de.sarvint.components.xtension", XVGroup)
public:
    XDropDownGroup();

    XGroup& titleGroup() const { return *_titleGroup; }
    XGroup& contentGroup() const { return *_contentGroup; }

    void setTitleContent(Elements content) { _titleGroup->setContent(std::move(content)); }
    void setContent(Elements content) override;

    // Read from the inner group's layout flag, so there is no separate field to keep in step.
    bool showContent() const { return _contentGroup->includeInLayout(); }
    void setShowContent(bool show) { _contentGroup->setPresent(show); }

private:
    // Both groups exist before the constructor body runs, which hands them to the base.
    std::shared_ptr<XGroup> _titleGroup = make<XGroup>(with::fillWidth);
    std::shared_ptr<XGroup> _contentGroup = make<XGroup>(with::fillWidth);
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(showContent, setShowContent)
}
