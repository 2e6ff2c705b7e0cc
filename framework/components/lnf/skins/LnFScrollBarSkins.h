/*
 * Gives scroll bars of both directions a themed thumb. Each bar skin names its thumb class in its
 * constructor, and both thumb classes draw through one template laid over the platform's thumb
 * skins.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/containers/ScrollBar.h"

namespace sarvint {

/// An outlined capsule in the colours that the theme has at each redraw.
template<class Base>
class ThemedThumb : public Base {
public:
    // The base depends on the template parameter, so the inherited setter is found only through
    // this->.
    ThemedThumb() { this->setEndPadding(toPX(2)); }

protected:
    void drawBackground(QSizeF size) override;
};

// Keeps including files from instantiating the template themselves.
extern template class ThemedThumb<HScrollBarThumbSkin>;
extern template class ThemedThumb<VScrollBarThumbSkin>;

class LnFHScrollBarThumbSkin : public ThemedThumb<HScrollBarThumbSkin> {
    // Reflection names the platform skin as the base and passes over the template in between.
    REFLECT(LnFHScrollBarThumbSkin, "de.sarvint.components.lnf.skins", HScrollBarThumbSkin)
};

class LnFVScrollBarThumbSkin : public ThemedThumb<VScrollBarThumbSkin> {
    REFLECT(LnFVScrollBarThumbSkin, "de.sarvint.components.lnf.skins", VScrollBarThumbSkin)
};

class LnFHScrollBarSkin : public HScrollBarSkin {
    REFLECT(LnFHScrollBarSkin, "de.sarvint.components.lnf.skins", HScrollBarSkin)
public:
    LnFHScrollBarSkin() { setThumbSkinClass(typeOf<LnFHScrollBarThumbSkin>()); }
};

class LnFVScrollBarSkin : public VScrollBarSkin {
    REFLECT(LnFVScrollBarSkin, "de.sarvint.components.lnf.skins", VScrollBarSkin)
public:
    LnFVScrollBarSkin() { setThumbSkinClass(typeOf<LnFVScrollBarThumbSkin>()); }
};

} // namespace sarvint
