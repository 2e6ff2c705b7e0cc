#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/controls/Image.h"

namespace sarvint {

/// An image with a tint, and with one side that can follow the other in the picture's proportion.
///
/// Bindable: "color", "widthDP", "heightDP".
class XImage : public GeometryDP<Image> {
    REFLECT(XImage, "de.sarvint.components.xtension", Image)
public:
    XImage();

    /// Added to every pixel: a black picture takes this colour, and 0 is no tint.
    Rgb color() const { return _color; }
    void setColor(Rgb color);

    /// Setting either flag, even to false, clears the other. They work only in the letterbox mode, and yield
    /// to a percent size.
    bool autoWidth() const { return _autoSide == Qt::Horizontal; }
    bool autoHeight() const { return _autoSide == Qt::Vertical; }
    void setAutoWidth(bool on) { setAutoSide(Qt::Horizontal, on); }
    void setAutoHeight(bool on) { setAutoSide(Qt::Vertical, on); }
    /// Forgets the automatic size and derives it again in the next frame. Until then the image is hidden.
    void reApplyAutoSize();

    void setSource(std::optional<QString> source) override;
    void setVisible(bool visible) override;
    void setInternalVisible() { setVisible(_internalVisible); }

    // The value is ignored: these only tell that the size has changed.
    void setInternalWidth(double) { applyAutoSize(); }
    void setInternalHeight(double) { applyAutoSize(); }

protected:
    QSizeF measure() override;
    void sizeChanged(QSizeF former) override;

private:
    void setAutoSide(Qt::Orientation side, bool on);
    void applyAutoSize();

    Rgb _color = 0;
    std::optional<Qt::Orientation> _autoSide;
    bool _internalVisible = false;
    int _announcedWidthDP = 0;
    int _announcedHeightDP = 0;
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(autoWidth, setAutoWidth)
BUILD_PROPERTY(autoHeight, setAutoHeight)
} // namespace platform::with
