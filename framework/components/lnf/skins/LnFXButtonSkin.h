#pragma once

#include "framework/Namespace.h"
#include "platform/ui/controls/Button.h"

namespace sarvint {

class LnFXLabel;
class LnFXSimpleRect;
class XHGroup;
class XImage;

/// A tinted icon and a label, before a background image and a configurable rectangle.
///
/// Styles of the button: "icon", "backgroundImage", "backgroundColor", "backgroundAlpha", "borderColor",
/// "borderAlpha", "borderWeight", "borderWeightDP", "showGlow". Of the button or of the skin itself:
/// "iconColor", "fontSize", "topLeftRadiusDP" and its three fellows.
class LnFXButtonSkin : public ButtonSkin {
    REFLECT(LnFXButtonSkin, "de.sarvint.components.lnf.skins", ButtonSkin)
public:
    LnFXButtonSkin();

    LnFXSimpleRect& bgrRect() const { return *_bgrRect; }
    XImage& bgrImage() const { return *_bgrImage; }
    XImage& iconDisplay() const { return *_icon; }
    LnFXLabel& labelDisplay() const { return *_label; }

    // Around the icon and the label, in pixels
    double paddingLeft() const;
    double paddingRight() const;
    double paddingTop() const;
    double paddingBottom() const;
    void setPaddingLeft(double padding);
    void setPaddingRight(double padding);
    void setPaddingTop(double padding);
    void setPaddingBottom(double padding);

protected:
    void createChildren() override {} // in place of the base's own arrangement of icon and label
    void hostAttached() override;
    void styleChanged(StyleName name) override;
    void stateChanged() override { updateBackground(); }

private:
    void updateBackground();
    void updateContent();

    std::shared_ptr<LnFXSimpleRect> _bgrRect;
    /// The rectangle's own colour, kept at the first press of a button that has none.
    std::optional<Rgb> _restingFill;
    std::shared_ptr<XImage> _bgrImage;
    std::shared_ptr<XHGroup> _content;
    std::shared_ptr<XHGroup> _iconGroup;
    std::shared_ptr<XImage> _icon;
    std::shared_ptr<LnFXLabel> _label;
};

} // namespace sarvint
