#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XComboBox.h"

namespace sarvint {

class LnFXLabel;

/// A row of a combo box: the item as text.
class LnFTextItemRenderer : public ItemRenderer {
    REFLECT(LnFTextItemRenderer, "de.sarvint.components.lnf", ItemRenderer)
public:
    LnFTextItemRenderer();

    LnFXLabel& textLabel() const { return *_textLabel; }

private:
    std::shared_ptr<LnFXLabel> _textLabel;
};

/// It has no keys of its own: its look is that of the configurable parts of its skin.
class LnFXComboBox : public Configurable<XComboBox> {
    REFLECT(LnFXComboBox, "de.sarvint.components.lnf", XComboBox, LnFGUIConfigurable)
public:
    static const ConfigurationKeys& CFG_KEYS();

    LnFXComboBox();
};

} // namespace sarvint
