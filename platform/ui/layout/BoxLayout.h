#pragma once

#include "platform/ui/layout/Layout.h"

namespace platform {

/// Elements in a row or a column. Those with a percent size share what the others leave.
class BoxLayout : public Layout {
    REFLECT(BoxLayout, "platform.ui", Layout)
public:
    explicit BoxLayout(Qt::Orientation axis) : _axis(axis) {}

    Qt::Orientation axis() const { return _axis; }

    double gap() const { return _gap; }
    void setGap(double gap) { change(_gap, std::trunc(gap)); }

    const QMarginsF& padding() const { return _padding; }
    double paddingLeft() const { return _padding.left(); }
    double paddingRight() const { return _padding.right(); }
    double paddingTop() const { return _padding.top(); }
    double paddingBottom() const { return _padding.bottom(); }
    void setPadding(double all) { change(_padding, {all, all, all, all}); }
    void setPaddingLeft(double padding) { changeSide(&QMarginsF::setLeft, padding); }
    void setPaddingRight(double padding) { changeSide(&QMarginsF::setRight, padding); }
    void setPaddingTop(double padding) { changeSide(&QMarginsF::setTop, padding); }
    void setPaddingBottom(double padding) { changeSide(&QMarginsF::setBottom, padding); }

    /// Along the axis the elements are aligned as a block; across it one by one, and Justify stretches them.
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }

    QSizeF measure(const Items& items) const override;
    QSizeF arrange(const Items& items, QSizeF size) const override;

protected:
    /// The size that every element gets along the axis, whatever it asks for.
    virtual std::optional<double> uniformSize() const { return std::nullopt; }

private:
    void changeSide(void (QMarginsF::*side)(qreal), double value);
    Qt::Orientation crossAxis() const { return _axis == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal; }
    QSizeF sizeOf(double main, double cross) const;
    double gapsBetween(const Items& items) const;
    double alignment(Qt::Orientation axis) const;
    bool stretchesAcross() const;
    std::vector<double> distribute(const Items& items, double available) const;

    Qt::Orientation _axis;
    double _gap = 0;
    QMarginsF _padding;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Left;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
};

class HorizontalLayout : public BoxLayout {
    REFLECT(HorizontalLayout, "platform.ui", BoxLayout)
public:
    HorizontalLayout() : BoxLayout(Qt::Horizontal) {}
};

class VerticalLayout : public BoxLayout {
    REFLECT(VerticalLayout, "platform.ui", BoxLayout)
public:
    VerticalLayout() : BoxLayout(Qt::Vertical) {}

    /// None gives each row its own height.
    std::optional<double> rowHeight() const { return _rowHeight; }
    void setRowHeight(std::optional<double> height) { change(_rowHeight, height); }

    /// One column over the whole width.
    std::optional<Grid> grid(double width, QSizeF typical) const override;

protected:
    std::optional<double> uniformSize() const override { return _rowHeight; }

private:
    std::optional<double> _rowHeight;
};

} // namespace platform
