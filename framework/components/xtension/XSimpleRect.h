/*
 * Holds the look of a rectangle in pixels and converts in the accessors that speak of DP. Setters
 * of the look end in `scheduleRedraw`, which either invalidates the display list straight away or
 * leaves that to `_redraw`, so that several changes in one frame cost one drawing. The drawing
 * happens in `updateDisplayList`, from the settings as they are by then. A subclass can override
 * the virtual setters, and the shortcuts for DP and for all corners go through those.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/runtime/time/Frames.h"

namespace sarvint {

/// A filled rectangle with an optional border and four corner radii. Bindable: "borderColor", "borderWeight".
class XSimpleRect : public SizeDP<UIComponent> {
    REFLECT(XSimpleRect, "de.sarvint.components.xtension", UIComponent)
public:
    XSimpleRect();

    Rgb bgrColor() const { return _bgrColor; }
    double bgrAlpha() const { return _bgrAlpha; }
    Rgb borderColor() const { return _borderColor; }
    double borderAlpha() const { return _borderAlpha; }
    double borderWeight() const { return _borderWeight; }
    int borderWeightDP() const { return toDP(_borderWeight); }
    bool showBorder() const { return _showBorder; }
    // The setters built on `change` announce nothing to bindings, unlike those of the border's
    // colour and weight, which use `changeProperty`.
    virtual void setBgrColor(Rgb color) { change(_bgrColor, color); }
    virtual void setBgrAlpha(double alpha) { change(_bgrAlpha, alpha); }
    virtual void setBorderColor(Rgb color);
    virtual void setBorderAlpha(double alpha) { change(_borderAlpha, alpha); }
    virtual void setBorderWeight(double weight);
    void setBorderWeightDP(double dp) { setBorderWeight(toPX(dp)); }
    virtual void setShowBorder(bool show) { change(_showBorder, show); }

    // The DP getters return whole numbers, so a fraction given to a setter counts in the drawing
    // but is not read back.
    int topLeftRadiusDP() const { return toDP(_topLeft.radius); }
    int topRightRadiusDP() const { return toDP(_topRight.radius); }
    int bottomLeftRadiusDP() const { return toDP(_bottomLeft.radius); }
    int bottomRightRadiusDP() const { return toDP(_bottomRight.radius); }
    virtual void setTopLeftRadiusDP(double dp) { round(_topLeft, dp); }
    virtual void setTopRightRadiusDP(double dp) { round(_topRight, dp); }
    virtual void setBottomLeftRadiusDP(double dp) { round(_bottomLeft, dp); }
    virtual void setBottomRightRadiusDP(double dp) { round(_bottomRight, dp); }
    /// All four corners.
    void setRadiusDP(double dp);

    /// Off, as at first, the changes of a frame are gathered into one redraw at its end.
    bool updateImmediately() const { return _updateImmediately; }
    // Concerns later changes only: a redraw that is already waiting for the end of the frame is
    // left as it is.
    void setUpdateImmediately(bool immediately) { _updateImmediately = immediately; }

protected:
    struct Corner {
        double radius = 0;
        /// Of the fill inside a border.
        double innerRadius = 0;
    };

    // The member pointer picks which of the two radii is gathered from the corners,
    // `&Corner::radius` for the outline or `&Corner::innerRadius` for the fill.
    CornerRadii radii(double Corner::*which) const;
    void updateDisplayList(QSizeF size) override;

private:
    template<class T>
    void change(T& field, T value)
    {
        // The new value is in place before the redraw is asked for, and `std::exchange` returns
        // the former one for the comparison.
        if (std::exchange(field, value) != value)
            scheduleRedraw();
    }
    void round(Corner& corner, double radiusDP);
    void scheduleRedraw();

    Corner _topLeft;
    Corner _topRight;
    Corner _bottomLeft;
    Corner _bottomRight;
    Rgb _bgrColor;
    Rgb _borderColor;
    double _bgrAlpha = 1;
    double _borderAlpha = 1;
    // One DP, turned into pixels when the object is made. It has a say in the inner radii even
    // while the border is not shown.
    double _borderWeight = toPX(1);
    bool _showBorder = false;
    bool _updateImmediately = false;
    EndOfFrameCall _redraw{[this] { invalidateDisplayList(); }};
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(bgrColor, setBgrColor)
BUILD_PROPERTY(bgrAlpha, setBgrAlpha)
BUILD_PROPERTY(borderColor, setBorderColor)
BUILD_PROPERTY(borderAlpha, setBorderAlpha)
BUILD_PROPERTY(borderWeightDP, setBorderWeightDP)
BUILD_PROPERTY(showBorder, setShowBorder)
BUILD_PROPERTY(radiusDP, setRadiusDP)
} // namespace platform::with
