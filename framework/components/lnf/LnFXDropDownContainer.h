#pragma once

#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/xtension/XDropDownGroup.h"

namespace sarvint {

/// Content that a click on its title button opens and closes. At first it is closed.
class LnFXDropDownContainer : public XDropDownGroup {
    REFLECT(LnFXDropDownContainer, "de.sarvint.components.lnf", XDropDownGroup)
public:
    LnFXDropDownContainer();

    LnFXTextButton& button() const { return *_button; }

    const QString& title() const { return _button->label(); }
    void setTitle(const QString& title) { _button->setLabel(title); }

private:
    std::shared_ptr<LnFXTextButton> _button;
};

} // namespace sarvint
