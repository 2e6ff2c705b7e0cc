#pragma once

#include <vector>

namespace platform {

/// Where the rows of a long list lie, in whole pixels. While all rows are alike this is arithmetic; after
/// that a look-up costs as much as its distance from the last one.
class RowOffsets {
public:
    /// Every row, and each that is inserted later, counts as that high until it is told otherwise.
    void reset(int count, int extent);
    void insert(int row);
    void remove(int row);
    void setExtent(int row, int extent);

    int count() const { return _count; }
    int usualExtent() const { return _usual; }
    int extentOf(int row) const { return _extents.empty() ? _usual : _extents[row]; }
    double total() const { return _total; }
    /// `count()` gives the end of the last row.
    double offsetOf(int row) const;
    /// The first or the last row for an offset beyond them.
    int rowAt(double offset) const;

private:
    int _count = 0;
    int _usual = 1;
    double _total = 0;
    /// Empty while all rows are alike.
    std::vector<int> _extents;
    mutable int _cursor = 0;
    mutable double _cursorOffset = 0;
};

} // namespace platform
