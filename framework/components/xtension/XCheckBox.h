#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/controls/CheckBox.h"

namespace sarvint {

/// Carries what a skin draws it with. All of these properties are bindable.
class XCheckBox : public CustomFontSize<GeometryDP<CheckBox>> {
    REFLECT(XCheckBox, "de.sarvint.components.xtension", CheckBox)
public:
    /// Comes while `truncated` still gives the former value.
    static constexpr EventType<PropertyChangeEvent> TRUNCATION_CHANGED{"truncationChanged"};

    Rgb borderColor() const { return _borderColor; }
    Rgb backgroundColor() const { return _backgroundColor; }
    /// Of the check mark.
    Rgb selectionColor() const { return _selectionColor; }
    Rgb textColor() const { return _textColor; }
    double borderWeight() const { return _borderWeight; }
    int borderWeightDP() const { return toDP(_borderWeight); }
    int maxDisplayedLines() const { return _maxDisplayedLines; }
    void setBorderColor(Rgb color) { changeProperty("borderColor", _borderColor, color); }
    void setBackgroundColor(Rgb color) { changeProperty("backgroundColor", _backgroundColor, color); }
    void setSelectionColor(Rgb color) { changeProperty("selectionColor", _selectionColor, color); }
    void setTextColor(Rgb color) { changeProperty("textColor", _textColor, color); }
    void setBorderWeight(double weight) { changeProperty("borderWeight", _borderWeight, weight); }
    void setBorderWeightDP(double dp) { setBorderWeight(toPX(dp)); }
    void setMaxDisplayedLines(int lines) { changeProperty("maxDisplayedLines", _maxDisplayedLines, lines); }

    /// Whether the label is cut short. The skin keeps it up to date.
    bool truncated() const { return _truncated; }
    void setTruncated(bool truncated);

private:
    Rgb _borderColor = 0x000000;
    Rgb _backgroundColor = 0xFFFFFF;
    Rgb _selectionColor = 0xFFFFFF;
    Rgb _textColor = 0x000000;
    double _borderWeight = 5;
    int _maxDisplayedLines = 1;
    bool _truncated = false;
};

} // namespace sarvint
