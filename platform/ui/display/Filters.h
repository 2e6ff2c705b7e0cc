#pragma once

#include "platform/runtime/core/Value.h"
#include "platform/runtime/events/EventDispatcher.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <typeinfo>

class QImage;

namespace platform {

/// Reworks the rendered picture of a display object and its children. One filter may serve many objects.
class BitmapFilter : public EventDispatcher {
public:
    /// How far the result extends beyond the picture, in pixels.
    virtual double reach() const = 0;
    /// The image is premultiplied ARGB, has room for the reach, and holds `scale` dots for each pixel.
    virtual void apply(QImage& image, double scale) const = 0;
    /// What the filter does, as bytes that differ where that differs; none where the filter cannot tell.
    virtual std::optional<QByteArray> settings() const { return std::nullopt; }
};

using Filters = std::vector<std::shared_ptr<BitmapFilter>>;

/// A filter that is described by a plain struct. New parameters are announced with Event::CHANGE.
template<class P>
class ParametricFilter : public BitmapFilter {
public:
    using Parameters = P;

    explicit ParametricFilter(Parameters parameters = {}) : _parameters(parameters) {}

    const Parameters& parameters() const { return _parameters; }
    void setParameters(Parameters parameters)
    {
        _parameters = parameters;
        dispatchEvent(Event::CHANGE);
    }
    std::optional<QByteArray> settings() const override
    {
        return QByteArray(typeid(*this).name())
               + QByteArray(reinterpret_cast<const char*>(&_parameters), sizeof(Parameters));
    }

private:
    Parameters _parameters;
};

// A blur is the width of a box that is averaged over, `quality` times in a row.
inline constexpr int QUALITY_LOW = 1;
inline constexpr int QUALITY_MEDIUM = 2;
inline constexpr int QUALITY_HIGH = 3;

struct Blur {
    double blurX = 4;
    double blurY = 4;
    int quality = QUALITY_LOW;
};

class BlurFilter : public ParametricFilter<Blur> {
public:
    using ParametricFilter::ParametricFilter;

    double reach() const override;
    void apply(QImage& image, double scale) const override;
};

struct DropShadow {
    double distance = 4;
    /// In degrees, clockwise from the right.
    double angle = 45;
    Rgb color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = QUALITY_LOW;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
};

class DropShadowFilter : public ParametricFilter<DropShadow> {
public:
    using ParametricFilter::ParametricFilter;

    double reach() const override;
    void apply(QImage& image, double scale) const override;
};

struct Glow {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = QUALITY_LOW;
    bool inner = false;
    bool knockout = false;
};

class GlowFilter : public ParametricFilter<Glow> {
public:
    using ParametricFilter::ParametricFilter;

    double reach() const override;
    void apply(QImage& image, double scale) const override;
};

/// One row for each of red, green, blue and alpha: the factors of those four, then an offset from 0 to 255.
using ColorMatrix = std::array<std::array<double, 5>, 4>;

class ColorMatrixFilter : public ParametricFilter<ColorMatrix> {
public:
    explicit ColorMatrixFilter(const ColorMatrix& matrix) : ParametricFilter(matrix) {}

    double reach() const override { return 0; }
    void apply(QImage& image, double scale) const override;
};

/// Each channel times its multiplier, plus its offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// This transform with the colour's channels as its offsets, which turns black into that colour.
    ColorTransform withOffsets(Rgb color) const;
    ColorMatrix matrix() const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
