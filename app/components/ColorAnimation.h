#pragma once

#include "app/Namespace.h"
#include "platform/ui/core/UIComponent.h"

namespace orvane {

/// The busy bar: each colour in turn grows from the middle over the one before. It runs from
/// `setVisible(true)` until it is hidden.
class ColorAnimation : public UIComponent {
    REFLECT(ColorAnimation, "de.tessiform.orvane.components", UIComponent)
public:
    void setColors(std::vector<Rgb> colors);
    void setVisible(bool visible) override;

protected:
    void updateDisplayList(QSizeF size) override;

private:
    void step();

    std::vector<Rgb> _colors{0xFF0000, 0x00FF00, 0x0000FF};
    std::size_t _colorIndex = 0;
    int _innerPercentage = 1;
};

} // namespace orvane
