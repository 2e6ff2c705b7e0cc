/*
 * Makes image buttons that are TOUCH_SIZE_DP wide and high, with a private skin that holds the
 * picture at a fixed height inside them.
 */
#include "app/components/IconButton.h"

#include "framework/components/lnf/skins/SkinSupport.h"

namespace orvane {
namespace {

constexpr int ICON_DP = 28;

class IconSkin : public Skin {
    REFLECT(IconSkin, "de.tessiform.orvane.components", Skin)
public:
    IconSkin()
    {
        const int margin = toPX(6);
        // The side margins let the picture's area follow the button's width. Its height is fixed
        // and centred, so a taller button does not enlarge the icon.
        setContent(
            {make<PictureDisplay>(asPart(this, "imageDisplay"), with::left(margin), with::right(margin),
                                  with::height(toPX(ICON_DP)), with::verticalCenter(0))});
    }
};

} // namespace

Made<LnFXImageButton> iconButton(const char* icon, HorizontalAlign align)
{
    auto button = make<LnFXImageButton>(with::source(icon), with::horizontalAlign(align),
                                        with::widthDP(TOUCH_SIZE_DP), with::heightDP(TOUCH_SIZE_DP));
    button->setSkinClass<IconSkin>();
    return button;
}

} // namespace orvane
