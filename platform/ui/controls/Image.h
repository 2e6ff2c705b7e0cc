#pragma once

#include "platform/ui/controls/RenderedPicture.h"
#include "platform/ui/core/Skin.h"

namespace platform {

/// Letterbox shows the whole picture, zoom fills the whole box, and only stretch changes the proportions.
enum class ScaleMode { Letterbox, Stretch, Zoom };
constexpr auto wordsOf(ScaleMode)
{
    return std::array{"letterbox", "stretch", "zoom"};
}

/// Paints a picture into its box, dot for dot.
class PictureDisplay : public UIComponent {
public:
    struct Picture {
        QString source;
        /// Invalid for no picture.
        QSizeF naturalSize;
        ScaleMode scaleMode = ScaleMode::Letterbox;
        HorizontalAlign horizontalAlign = HorizontalAlign::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool smooth = false;

        bool operator==(const Picture&) const = default;
    };

    void show(const Picture& picture);

protected:
    QSizeF measure() override { return _picture.naturalSize.expandedTo({0, 0}); }
    QRectF paintedBounds() const override { return _picture.naturalSize.isValid() ? bounds() : QRectF(); }
    void paint(QPainter& painter) const override;
    QRectF opaqueBounds() const override { return _opaque; }

private:
    Picture _picture;
    mutable RenderedPicture _rendered;
    mutable QRectF _opaque; // as last painted
};

class ImageSkin : public Skin {
    REFLECT(ImageSkin, "platform.ui", Skin)
public:
    ImageSkin();
};

/// A picture from a resource path, loaded in the next frame. With one side given it asks for the other in
/// proportion.
///
/// Skin part: "imageDisplay", a PictureDisplay. Bindable: "source".
class Image : public SkinnableComponent {
    REFLECT(Image, "platform.ui", SkinnableComponent)
public:
    /// A new picture is loaded, and its natural size is known.
    static constexpr EventType<Event> READY{"ready"};

    Image() { setMouseChildren(false); }

    const std::optional<QString>& source() const { return _source; }
    virtual void setSource(std::optional<QString> source);
    /// NaN while no picture is loaded.
    double sourceWidth() const { return isLoaded() ? _picture.naturalSize.width() : AUTO; }
    double sourceHeight() const { return isLoaded() ? _picture.naturalSize.height() : AUTO; }

    ScaleMode scaleMode() const { return _picture.scaleMode; }
    HorizontalAlign horizontalAlign() const { return _picture.horizontalAlign; }
    VerticalAlign verticalAlign() const { return _picture.verticalAlign; }
    bool smooth() const { return _picture.smooth; }
    void setScaleMode(ScaleMode mode) { change(_picture.scaleMode, mode); }
    void setHorizontalAlign(HorizontalAlign align) { change(_picture.horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_picture.verticalAlign, align); }
    void setSmooth(bool smooth) { change(_picture.smooth, smooth); }

protected:
    const Type& defaultSkinClass() const override { return typeOf<ImageSkin>(); }
    std::vector<std::string_view> requiredParts() const override { return {"imageDisplay"}; }
    void commitProperties() override;
    QSizeF measure() override;

private:
    template<class T>
    void change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            invalidateProperties();
    }
    bool isLoaded() const { return _picture.naturalSize.isValid(); }
    void load();

    std::optional<QString> _source;
    PictureDisplay::Picture _picture;
    bool _sourceChanged = false;
};

} // namespace platform
