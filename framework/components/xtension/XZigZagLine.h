/*
 * Keeps the look of the torn band and turns each setter call into a scheduled redraw. The setters
 * share one helper, which stores the value and then schedules the end-of-frame call that
 * invalidates the display list. Alphas and weight are stored as given, with no range check.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/runtime/time/Frames.h"

namespace sarvint {

/// A band along the top or the left edge whose other edge looks torn off. Every redraw tears it anew.
class XZigZagLine : public UIComponent {
    REFLECT(XZigZagLine, "de.sarvint.components.xtension", UIComponent)
public:
    static constexpr int PIXEL_UNIT = 100;
    static constexpr int MAX_ZIG_ZAG_TURNS_PER_PIXEL_UNIT = 10;

    XZigZagLine();

    Rgb lineColor() const { return _lineColor; }
    Rgb bgrColor() const { return _bgrColor; }
    double lineAlpha() const { return _lineAlpha; }
    double bgrAlpha() const { return _bgrAlpha; }
    double lineWeight() const { return _lineWeight; }
    bool drawHorizontal() const { return _drawHorizontal; }
    void setLineColor(Rgb color) { change(_lineColor, color); }
    void setBgrColor(Rgb color) { change(_bgrColor, color); }
    void setLineAlpha(double alpha) { change(_lineAlpha, alpha); }
    void setBgrAlpha(double alpha) { change(_bgrAlpha, alpha); }
    void setLineWeight(double weight) { change(_lineWeight, weight); }
    void setDrawHorizontal(bool horizontal) { change(_drawHorizontal, horizontal); }

protected:
    void updateDisplayList(QSizeF size) override;

private:
    template<class T>
    void change(T& field, T value)
    {
        // The old value is not compared, so setting an equal one also schedules a redraw and gives
        // the edge a new shape.
        field = value;
        _redraw.schedule();
    }

    Rgb _lineColor;
    Rgb _bgrColor;
    double _lineAlpha = 1;
    double _bgrAlpha = 1;
    double _lineWeight = toPX(1);
    bool _drawHorizontal = true;
    // Captures this object's address. As the last field it is destroyed first, while the fields
    // above still exist.
    EndOfFrameCall _redraw{[this] { invalidateDisplayList(); }};
};

} // namespace sarvint
