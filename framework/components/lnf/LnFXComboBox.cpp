#include "framework/components/lnf/LnFXComboBox.h"

#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/skins/LnFXComboBoxSkin.h"
#include "framework/components/xtension/XGroup.h"

namespace sarvint {

LnFTextItemRenderer::LnFTextItemRenderer()
{
    setPercentWidth(100);
    setContent({
        make<XVGroup>(with::fill, with::minHeightDP(LnFXComboBoxSkin::ROW_HEIGHT_DP), with::paddingDP(4),
                      with::paddingLeftDP(12), with::paddingRightDP(12),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<LnFXLabel>(into(_textLabel), with::fillWidth, with::maxDisplayedLines(2)),
            }),
    });
    addEventListener(DATA_CHANGE, this, [this] { _textLabel->setText(itemToLabel(data())); });
}

const ConfigurationKeys& LnFXComboBox::CFG_KEYS()
{
    static const ConfigurationKeys keys{ConfigurationKeys::UnknownKey, {}};
    return keys;
}

LnFXComboBox::LnFXComboBox() : Configurable(CFG_KEYS())
{
    setItemRenderer(factoryOf<LnFTextItemRenderer>());
    setSkinClass<LnFXComboBoxSkin>();
}

} // namespace sarvint
