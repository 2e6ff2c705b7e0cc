#include "framework/components/lnf/LnFXBackgroundRect.h"

namespace sarvint {

const ConfigurationKeys& LnFXBackgroundRect::CFG_KEYS()
{
    static const ConfigurationKeys keys = keysWith({CFG_KEY_BACKGROUND_COLOR, PLAIN(setBgrColor)});
    return keys;
}

} // namespace sarvint
