#pragma once

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/ui/display/Graphics.h"

namespace platform {

/// A stroke or a fill. It announces each change with Event::CHANGE, and the shapes that use it draw again.
class Paint : public EventDispatcher {
protected:
    template<class T>
    void change(T& field, std::type_identity_t<T> value)
    {
        if (std::exchange(field, value) != value)
            dispatchEvent(Event::CHANGE);
    }
};

enum class CapsStyle { None, Round, Square };
constexpr auto wordsOf(CapsStyle)
{
    return std::array{"none", "round", "square"};
}

enum class JointStyle { Miter, Round, Bevel };
/// Whether a line grows with the zoom.
enum class LineScaleMode { Normal, None };

struct StrokeStyle {
    Rgb color = 0x000000;
    double weight = 1;
    double alpha = 1;
    /// Rounds the weight to whole pixels.
    bool pixelHinting = false;
    LineScaleMode scaleMode = LineScaleMode::Normal;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;

    QPen pen() const;
};

class SolidColorStroke : public Paint {
public:
    explicit SolidColorStroke(StrokeStyle style = {}) : _style(style) {}

    Rgb color() const { return _style.color; }
    double weight() const { return _style.weight; }
    double alpha() const { return _style.alpha; }
    CapsStyle caps() const { return _style.caps; }
    void setColor(Rgb color) { change(_style.color, color); }
    void setWeight(double weight) { change(_style.weight, weight); }
    void setAlpha(double alpha) { change(_style.alpha, alpha); }
    void setCaps(CapsStyle caps) { change(_style.caps, caps); }

    QPen pen() const { return _style.pen(); }

private:
    StrokeStyle _style;
};

class Fill : public Paint {
public:
    virtual QBrush brushFor(const QRectF& area) const = 0;
};

class SolidColor : public Fill {
public:
    explicit SolidColor(Rgb color = 0x000000, double alpha = 1) : _color(color), _alpha(alpha) {}

    Rgb color() const { return _color; }
    double alpha() const { return _alpha; }
    void setColor(Rgb color) { change(_color, color); }
    void setAlpha(double alpha) { change(_alpha, alpha); }

    QBrush brushFor(const QRectF&) const override { return toColor(_color, _alpha); }

private:
    Rgb _color;
    double _alpha;
};

struct GradientEntry {
    Rgb color;
    double alpha = 1;

    bool operator==(const GradientEntry&) const = default;
};

/// Evenly spaced colours, from left to right turned clockwise by the rotation in degrees.
class LinearGradient : public Fill {
public:
    explicit LinearGradient(std::vector<GradientEntry> entries, double rotation = 0)
        : _entries(std::move(entries)), _rotation(rotation)
    {
    }

    const std::vector<GradientEntry>& entries() const { return _entries; }
    double rotation() const { return _rotation; }

    QBrush brushFor(const QRectF& area) const override;

private:
    std::vector<GradientEntry> _entries;
    double _rotation;
};

} // namespace platform
