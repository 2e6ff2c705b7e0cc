#pragma once

#include "platform/ui/controls/ToggleButtonBase.h"
#include "platform/ui/core/Tween.h"

namespace platform {

class Label;

/// A thumb on a track, with the text of each state on the side that the thumb then uncovers.
///
/// Styles: "chromeColor" (the thumb, and the track while off), "accentColor" (the track while on),
/// "textShadowColor" and "textShadowAlpha".
class ToggleSwitchSkin : public ToggleButtonSkin {
    REFLECT(ToggleSwitchSkin, "platform.ui", ToggleButtonSkin)
public:
    /// In pixels.
    struct Metrics {
        double thumbWidth = densityPixels(28);
        double thumbHeight = densityPixels(28);
        /// Between a text and the thumb, and between a text and the track's end.
        double innerPadding = densityPixels(6);
        double outerPadding = densityPixels(8);
        /// Twice the radius of the corners.
        double cornerEllipseSize = densityPixels(8);
        double strokeWeight = densityPixels(1);
        /// Between the thumb and the track's edge.
        double borderSize = 1;
    };

    ToggleSwitchSkin();

    const Metrics& metrics() const { return _metrics; }
    void setMetrics(const Metrics& metrics);
    Label& selectedLabelDisplay() const { return *_selectedLabel; }
    Label& unselectedLabelDisplay() const { return *_unselectedLabel; }

protected:
    void hostAttached() override;
    void styleChanged(StyleName name) override;
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;

private:
    QSizeF labelSize() const;
    void drawPlate(UIComponent& part, const QColor& fill, double accentWidth) const;
    void placeLabel(Label& label, double left, double room) const;

    Metrics _metrics;
    std::shared_ptr<Group> _track;
    std::shared_ptr<UIComponent> _thumb;
    std::shared_ptr<Label> _selectedLabel;
    std::shared_ptr<Label> _unselectedLabel;
};

/// Switched by a tap, by the keyboard, or by dragging its thumb past the middle.
///
/// Style: "slideDuration" in milliseconds. Skin parts: "track" and "thumb", both optional. Bindable:
/// "thumbPosition".
class ToggleSwitch : public ToggleButtonBase {
    REFLECT(ToggleSwitch, "platform.ui", ToggleButtonBase)
public:
    ToggleSwitch();

    /// From 0 (off) to 1 (on).
    double thumbPosition() const { return _thumbPosition; }
    /// The thumb jumps; it slides only for the user.
    void setSelected(bool selected) override;

protected:
    const Type& defaultSkinClass() const override { return typeOf<ToggleSwitchSkin>(); }
    void clicked() override { slideTo(!selected()); }

private:
    void setThumbPosition(double position) { changeProperty("thumbPosition", _thumbPosition, position); }
    void slideTo(bool selected);
    void onMove(MouseEvent& event);
    void endDrag(bool selected);
    double travel() const;

    double _thumbPosition = 0;
    QPointF _pressedAt;
    /// The thumb's position when the drag began; none without a drag.
    std::optional<double> _draggedFrom;
    Tween _slide;
};

} // namespace platform
