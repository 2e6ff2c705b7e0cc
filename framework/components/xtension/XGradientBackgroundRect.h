/*
 * Offers a group whose background has a border and corners measured in dp. The border and corner
 * setters go through change, which stores the value and then runs updateRect. The gradient takes
 * another path: colours and alpha are combined into entries at the moment the colours are set.
 */
#pragma once

#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XRect.h"

namespace sarvint {

/// A group that is filled by one bordered rectangle with a gradient from top to bottom. All its properties
/// are bindable.
class XGradientBackgroundRect : public XHGroup {
    REFLECT(XGradientBackgroundRect, "de.sarvint.components.xtension", XHGroup)
public:
    XGradientBackgroundRect();

    XRect& rect() const { return *_rect; }
    SolidColorStroke& borderStroke() const { return *_borderStroke; }
    /// Null until there are colours.
    const std::shared_ptr<LinearGradient>& linearGradient() const { return _linearGradient; }

    // Gives entries that include the alpha, where the setter takes bare colours: with bgrAlpha at
    // 0.5, setting two colours gives two entries of alpha 0.5.
    const std::vector<GradientEntry>& bgrGradientColors() const { return _gradientEntries; }
    /// No colours leave the fill as it is.
    virtual void setBgrGradientColors(const std::vector<Rgb>& colors);
    double bgrAlpha() const { return _bgrAlpha; }
    /// Goes into the next colours that are set, not into the present ones.
    virtual void setBgrAlpha(double alpha) { changeProperty("bgrAlpha", _bgrAlpha, alpha); }

    Rgb borderColor() const { return _borderColor; }
    double borderAlpha() const { return _borderAlpha; }
    unsigned borderWeightDP() const { return _borderWeightDP; }
    virtual void setBorderColor(Rgb color) { change("borderColor", _borderColor, color); }
    virtual void setBorderAlpha(double alpha) { change("borderAlpha", _borderAlpha, alpha); }
    virtual void setBorderWeightDP(unsigned dp) { change("borderWeightDP", _borderWeightDP, dp); }

    int topLeftRadiusDP() const { return _topLeftRadiusDP; }
    int topRightRadiusDP() const { return _topRightRadiusDP; }
    int bottomLeftRadiusDP() const { return _bottomLeftRadiusDP; }
    int bottomRightRadiusDP() const { return _bottomRightRadiusDP; }
    virtual void setTopLeftRadiusDP(int dp) { change("topLeftRadiusDP", _topLeftRadiusDP, dp); }
    virtual void setTopRightRadiusDP(int dp) { change("topRightRadiusDP", _topRightRadiusDP, dp); }
    virtual void setBottomLeftRadiusDP(int dp) { change("bottomLeftRadiusDP", _bottomLeftRadiusDP, dp); }
    virtual void setBottomRightRadiusDP(int dp) { change("bottomRightRadiusDP", _bottomRightRadiusDP, dp); }

private:
    // Field and value both deduce T, so a caller must pass exactly the field's type. The rectangle
    // is updated only when changeProperty returns true.
    template<class T>
    void change(const char* name, T& field, T value)
    {
        if (changeProperty(name, field, value))
            updateRect();
    }
    void updateRect();

    std::shared_ptr<XRect> _rect;
    // Shared with the rectangle, which shows what updateRect writes into it.
    std::shared_ptr<SolidColorStroke> _borderStroke;
    std::shared_ptr<LinearGradient> _linearGradient;
    // Stems from the last call of the setter, and may be empty while _linearGradient still holds
    // the former gradient.
    std::vector<GradientEntry> _gradientEntries;
    double _bgrAlpha = 1;
    Rgb _borderColor;
    double _borderAlpha = 1;
    // Lengths stay in whole dp here; updateRect converts them to pixels each time it runs.
    unsigned _borderWeightDP = 0;
    int _topLeftRadiusDP = 0;
    int _topRightRadiusDP = 0;
    int _bottomLeftRadiusDP = 0;
    int _bottomRightRadiusDP = 0;
};

} // namespace sarvint
