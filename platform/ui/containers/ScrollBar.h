/*
 * Pairs a scroll indicator that keeps an axis, a position, a range and a fade with skins that draw
 * it, one set for each orientation. A bar names its default skin class, and that skin's
 * constructor names the class of the thumb's skin, so the H and V chains each settle one
 * orientation from top to bottom. The bar itself places the thumb in updateDisplayList(), which is
 * why the bar skin's own override is empty.
 */
#pragma once

#include "platform/ui/containers/ScrollMotion.h"
#include "platform/ui/core/Skin.h"
#include "platform/ui/core/Tween.h"

namespace platform {

/// Shows how far content is scrolled, and takes no input. Skin part: "thumb".
class ScrollBar : public SkinnableComponent {
    REFLECT(ScrollBar, "platform.ui", SkinnableComponent)
public:
    explicit ScrollBar(Qt::Orientation axis);

    // Static because Scroller::measure() reserves this room before a bar exists.
    static double thickness();

    // The position may lie outside 0 to range.maximum: Scroller passes on the stretched value
    // while content is pulled past an end.
    void setPosition(double position, const ScrollRange& range);
    // Scroller calls this on each step that moves the content, so calls come in quick succession.
    void appear();
    /// After a short while.
    void fadeOut();

protected:
    void updateDisplayList(QSizeF size) override;

private:
    Qt::Orientation _axis;
    double _position = 0;
    ScrollRange _range;
    Timer _fadeDelay;
    Tween _fade;
};

/// Draws a thumb as a translucent capsule.
class ScrollBarThumbSkin : public Skin {
    REFLECT(ScrollBarThumbSkin, "platform.ui", Skin)
public:
    explicit ScrollBarThumbSkin(Qt::Orientation axis) : _axis(axis) {}

protected:
    /// The room that stays free at each end.
    void setEndPadding(double padding) { _endPadding = padding; }
    QPainterPath capsule(QSizeF size) const;
    virtual void drawBackground(QSizeF size);

    void updateDisplayList(QSizeF size) override;

private:
    Qt::Orientation _axis;
    double _endPadding = 0;
};

// The skin is chosen by its Type, which carries no constructor arguments, so the orientation has
// to come from a default constructor.
class HScrollBarThumbSkin : public ScrollBarThumbSkin {
    REFLECT(HScrollBarThumbSkin, "platform.ui", ScrollBarThumbSkin)
public:
    HScrollBarThumbSkin() : ScrollBarThumbSkin(Qt::Horizontal) {}
};

class VScrollBarThumbSkin : public ScrollBarThumbSkin {
    REFLECT(VScrollBarThumbSkin, "platform.ui", ScrollBarThumbSkin)
public:
    VScrollBarThumbSkin() : ScrollBarThumbSkin(Qt::Vertical) {}
};

/// A thumb without a visible track.
class ScrollBarSkin : public Skin {
    REFLECT(ScrollBarSkin, "platform.ui", Skin)
public:
    explicit ScrollBarSkin(const Type& thumbSkinClass) { setThumbSkinClass(thumbSkinClass); }

protected:
    void setThumbSkinClass(const Type& skinClass);
    /// The bar places the thumb.
    void updateDisplayList(QSizeF) override {}
};

class HScrollBarSkin : public ScrollBarSkin {
    REFLECT(HScrollBarSkin, "platform.ui", ScrollBarSkin)
public:
    HScrollBarSkin() : ScrollBarSkin(typeOf<HScrollBarThumbSkin>()) {}
};

class VScrollBarSkin : public ScrollBarSkin {
    REFLECT(VScrollBarSkin, "platform.ui", ScrollBarSkin)
public:
    VScrollBarSkin() : ScrollBarSkin(typeOf<VScrollBarThumbSkin>()) {}
};

class HScrollBar : public ScrollBar {
    REFLECT(HScrollBar, "platform.ui", ScrollBar)
public:
    HScrollBar() : ScrollBar(Qt::Horizontal) {}

protected:
    const Type& defaultSkinClass() const override { return typeOf<HScrollBarSkin>(); }
};

class VScrollBar : public ScrollBar {
    REFLECT(VScrollBar, "platform.ui", ScrollBar)
public:
    VScrollBar() : ScrollBar(Qt::Vertical) {}

protected:
    const Type& defaultSkinClass() const override { return typeOf<VScrollBarSkin>(); }
};

} // namespace platform
