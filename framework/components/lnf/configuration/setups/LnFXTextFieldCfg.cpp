/*
 * Switches off multi-line and word wrap, which the text area constructor, run first, has set to
 * true.
 */
#include "framework/components/lnf/configuration/setups/LnFXTextFieldCfg.h"

#include "framework/components/lnf/LnFXTextField.h"

namespace sarvint {

LnFXTextFieldCfg::LnFXTextFieldCfg()
{
    using Control = LnFXTextField;
    overrideValues({
        {Control::CFG_KEY_MULTILINE, false},
        {Control::CFG_KEY_WORDWRAP, false},
    });
}

} // namespace sarvint
