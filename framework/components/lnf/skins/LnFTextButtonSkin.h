/*
 * Declares a skin that shares ownership of its rectangle, group and label and lends them out as
 * references, while a state change only invalidates the properties and so leaves the work to a
 * later commitProperties.
 */
#pragma once

#include "framework/Namespace.h"
#include "platform/ui/core/Skin.h"

namespace sarvint {

class LnFXSimpleRect;
class XHGroup;
class XLabel;

/// A centred, wrapping label on a configurable rectangle. Pressed, the rectangle darkens and the label sinks.
class LnFTextButtonSkin : public Skin {
    REFLECT(LnFTextButtonSkin, "de.sarvint.components.lnf.skins", Skin)
public:
    LnFTextButtonSkin();

    // The three references below dereference the shared pointers, so they hold only once the parts
    // exist and while the skin keeps them.
    LnFXSimpleRect& bgrRect() const { return *_bgrRect; }
    XHGroup& labelGroup() const { return *_labelGroup; }
    XLabel& labelDisplay() const { return *_labelDisplay; }

protected:
    void styleChanged(StyleName name) override;
    void stateChanged() override { invalidateProperties(); }
    void commitProperties() override;

private:
    void updateRectangle();
    void updateLabel();
    void onAddedToStage();
    void onRemovedFromStage();

    std::shared_ptr<LnFXSimpleRect> _bgrRect;
    std::shared_ptr<XHGroup> _labelGroup;
    std::shared_ptr<XLabel> _labelDisplay;
    bool _needsReInitialization = false;
};

} // namespace sarvint
