#pragma once

#include "platform/ui/layout/Layout.h"

namespace platform {

/// Equal tiles, row by row. The columns are stretched to share the whole width.
class TileLayout : public Layout {
    REFLECT(TileLayout, "platform.ui", Layout)
public:
    /// None takes as many columns as fit.
    std::optional<int> requestedColumnCount() const { return _requestedColumnCount; }
    void setRequestedColumnCount(std::optional<int> count) { change(_requestedColumnCount, count); }
    /// The least width of a column. Without it, and without a row height, the elements' own size counts.
    std::optional<double> columnWidth() const { return _columnWidth; }
    void setColumnWidth(std::optional<double> width) { change(_columnWidth, width); }
    std::optional<double> rowHeight() const { return _rowHeight; }
    void setRowHeight(std::optional<double> height) { change(_rowHeight, height); }

    void setHorizontalGap(double gap) { change(_horizontalGap, std::round(gap)); }
    void setVerticalGap(double gap) { change(_verticalGap, std::round(gap)); }
    void setPadding(double all) { setPadding({all, all, all, all}); }
    void setPadding(const QMarginsF& padding) { change(_padding, padding.toMargins()); }

    QSizeF measure(const Items& items) const override;
    QSizeF arrange(const Items& items, QSizeF size) const override;
    std::optional<Grid> grid(double width, QSizeF typical) const override;

private:
    std::optional<int> _requestedColumnCount;
    std::optional<double> _columnWidth;
    std::optional<double> _rowHeight;
    double _horizontalGap = 0;
    double _verticalGap = 0;
    QMarginsF _padding;
};

} // namespace platform
