#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/controls/Label.h"

namespace sarvint {

/// A label keeps its paddings and its gap as styles. These are the properties that their twins convert.
class PaddedLabel : public Label {
public:
    double paddingTop() const { return style<double>("paddingTop"); }
    double paddingBottom() const { return style<double>("paddingBottom"); }
    double paddingLeft() const { return style<double>("paddingLeft"); }
    double paddingRight() const { return style<double>("paddingRight"); }
    double gap() const { return style<double>("gap"); }
    void setPaddingTop(double padding) { setStyle("paddingTop", padding); }
    void setPaddingBottom(double padding) { setStyle("paddingBottom", padding); }
    void setPaddingLeft(double padding) { setStyle("paddingLeft", padding); }
    void setPaddingRight(double padding) { setStyle("paddingRight", padding); }
    void setGap(double gap) { setStyle("gap", gap); }
};

/// Starts with the normal font size as its own style, so it inherits none. Bindable: "numLines".
class XLabel : public CustomFontSize<PaddingDP<GeometryDP<PaddedLabel>>> {
    REFLECT(XLabel, "de.sarvint.components.xtension", Label)
public:
    XLabel();

    /// Either way it replaces all other filters.
    virtual void setShadowEnabled(bool enabled);

    QString truncationIndicator() const override;
    /// None gives the platform's again; an empty one becomes a blank.
    void setTruncationIndicator(std::optional<QString> indicator);

protected:
    void updateDisplayList(QSizeF size) override;

private:
    std::optional<QString> _truncationIndicator;
    int _announcedLines = 0;
};

} // namespace sarvint
