/*
 * Lists the configurable keys of the image button and widens its tap area to a minimum size.
 */
#include "framework/components/lnf/LnFXImageButton.h"

#include "framework/components/lnf/skins/SkinSupport.h"

namespace sarvint {

const ConfigurationKeys& LnFXImageButton::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_GLOW_COLOR, PLAIN(setGlowColor)},
            {CFG_KEY_SCALE_MODE, PLAIN(setScaleMode)},
            {CFG_KEY_SMOOTH, PLAIN(setSmooth)},
        },
    };
    return keys;
}

bool LnFXImageButton::isHitAt(QPointF point) const
{
    const double finger = toPX(TOUCH_SIZE_DP);
    // expandedTo() takes the larger value per side: with a finger of 48 pixels, a 20 by 60 button
    // is hit in 48 by 60.
    QRectF area({}, size().expandedTo({finger, finger}));
    area.moveCenter(bounds().center());
    return !size().isEmpty() && area.contains(point);
}

} // namespace sarvint
