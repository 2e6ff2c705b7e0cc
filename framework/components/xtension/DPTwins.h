#pragma once

// Mix-ins that give each pixel property of a control a twin in density-independent units. A twin is only a
// conversion: it stores nothing, rounds to whole numbers both ways, and goes straight to the base that it is
// mixed into, past any override of the pixel setter.

#include "framework/logic/FontManager.h"
#include "platform/ui/core/Build.h"

#include <cmath>

namespace sarvint {

inline int toPX(double dp)
{
    return FontManager::DPtoPX(dp);
}
inline int toDP(double pixels)
{
    return FontManager::PXtoDP(pixels);
}
/// No maximum stays no maximum, both ways.
inline double limitToPX(double dp)
{
    return std::isinf(dp) ? dp : toPX(dp);
}
inline double limitToDP(double pixels)
{
    return std::isinf(pixels) ? pixels : toDP(pixels);
}
inline std::optional<double> anchorToPX(std::optional<double> dp)
{
    return dp ? toPX(*dp) : dp;
}
inline std::optional<double> anchorToDP(std::optional<double> pixels)
{
    return pixels ? toDP(*pixels) : pixels;
}

template<class Base>
class SizeDP : public Base {
public:
    using Base::Base;

    int widthDP() const { return toDP(Base::width()); }
    int heightDP() const { return toDP(Base::height()); }
    void setWidthDP(double dp) { Base::setWidth(toPX(dp)); }
    void setHeightDP(double dp) { Base::setHeight(toPX(dp)); }
};

template<class Base>
class AnchorsDP : public Base {
public:
    using Base::Base;

    std::optional<double> topDP() const { return anchorToDP(Base::top()); }
    std::optional<double> bottomDP() const { return anchorToDP(Base::bottom()); }
    std::optional<double> leftDP() const { return anchorToDP(Base::left()); }
    std::optional<double> rightDP() const { return anchorToDP(Base::right()); }
    void setTopDP(std::optional<double> dp) { Base::setTop(anchorToPX(dp)); }
    void setBottomDP(std::optional<double> dp) { Base::setBottom(anchorToPX(dp)); }
    void setLeftDP(std::optional<double> dp) { Base::setLeft(anchorToPX(dp)); }
    void setRightDP(std::optional<double> dp) { Base::setRight(anchorToPX(dp)); }
};

/// Place, size, the size's limits and the anchors. A missing maximum reads as infinity.
template<class Base>
class GeometryDP : public SizeDP<AnchorsDP<Base>> {
public:
    using SizeDP<AnchorsDP<Base>>::SizeDP;

    int xDP() const { return toDP(Base::x()); }
    int yDP() const { return toDP(Base::y()); }
    int minWidthDP() const { return toDP(Base::minWidth()); }
    double maxWidthDP() const { return limitToDP(Base::maxWidth()); }
    int minHeightDP() const { return toDP(Base::minHeight()); }
    double maxHeightDP() const { return limitToDP(Base::maxHeight()); }
    void setXDP(double dp) { Base::setX(toPX(dp)); }
    void setYDP(double dp) { Base::setY(toPX(dp)); }
    void setMinWidthDP(double dp) { Base::setMinWidth(toPX(dp)); }
    void setMaxWidthDP(double dp) { Base::setMaxWidth(limitToPX(dp)); }
    void setMinHeightDP(double dp) { Base::setMinHeight(toPX(dp)); }
    void setMaxHeightDP(double dp) { Base::setMaxHeight(limitToPX(dp)); }
};

/// The paddings and the gap. With `int` as Gap a fraction of a DP is cut off before the conversion.
template<class Base, class Gap = int>
class PaddingDP : public Base {
public:
    using Base::Base;

    int paddingTopDP() const { return toDP(Base::paddingTop()); }
    int paddingBottomDP() const { return toDP(Base::paddingBottom()); }
    int paddingLeftDP() const { return toDP(Base::paddingLeft()); }
    int paddingRightDP() const { return toDP(Base::paddingRight()); }
    virtual void setPaddingTopDP(double dp) { Base::setPaddingTop(toPX(dp)); }
    virtual void setPaddingBottomDP(double dp) { Base::setPaddingBottom(toPX(dp)); }
    virtual void setPaddingLeftDP(double dp) { Base::setPaddingLeft(toPX(dp)); }
    virtual void setPaddingRightDP(double dp) { Base::setPaddingRight(toPX(dp)); }
    void setPaddingDP(double dp)
    {
        setPaddingTopDP(dp);
        setPaddingBottomDP(dp);
        setPaddingLeftDP(dp);
        setPaddingRightDP(dp);
    }

    int gapDP() const { return toDP(Base::gap()); }
    void setGapDP(Gap dp) { Base::setGap(toPX(dp)); }
};

/// A font size chosen by one of FontManager's size ids.
template<class Base>
class CustomFontSize : public Base {
public:
    using Base::Base;

    virtual void setCustomFontSize(const QString& sizeId) { FontManager::applyCustomFontSize(sizeId, *this); }
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(xDP, setXDP)
BUILD_PROPERTY(yDP, setYDP)
BUILD_PROPERTY(widthDP, setWidthDP)
BUILD_PROPERTY(heightDP, setHeightDP)
BUILD_PROPERTY(minWidthDP, setMinWidthDP)
BUILD_PROPERTY(maxWidthDP, setMaxWidthDP)
BUILD_PROPERTY(minHeightDP, setMinHeightDP)
BUILD_PROPERTY(maxHeightDP, setMaxHeightDP)
BUILD_PROPERTY(topDP, setTopDP)
BUILD_PROPERTY(bottomDP, setBottomDP)
BUILD_PROPERTY(leftDP, setLeftDP)
BUILD_PROPERTY(rightDP, setRightDP)
BUILD_PROPERTY(paddingDP, setPaddingDP)
BUILD_PROPERTY(paddingTopDP, setPaddingTopDP)
BUILD_PROPERTY(paddingBottomDP, setPaddingBottomDP)
BUILD_PROPERTY(paddingLeftDP, setPaddingLeftDP)
BUILD_PROPERTY(paddingRightDP, setPaddingRightDP)
BUILD_PROPERTY(gapDP, setGapDP)
BUILD_PROPERTY(customFontSize, setCustomFontSize)
} // namespace platform::with
