/*
 * Maps rows to pixel offsets and back. One usual extent serves until a row differs; then a table
 * holds each extent, and a cursor remembers the last row looked up with its offset. Each change
 * before the cursor must adjust that offset too.
 */
#include "platform/ui/containers/RowOffsets.h"

#include <algorithm>

namespace platform {

void RowOffsets::reset(int count, int extent)
{
    *this = {};
    _count = count;
    _usual = extent;
    _total = 1.0 * count * extent;
}

void RowOffsets::insert(int row)
{
    ++_count;
    _total += _usual;
    if (_extents.empty())
        return;
    _extents.insert(_extents.begin() + row, _usual);
    // A row inserted right at the cursor starts at the same offset, so nothing shifts.
    if (row < _cursor) {
        ++_cursor;
        _cursorOffset += _usual;
    }
}

void RowOffsets::remove(int row)
{
    --_count;
    _total -= extentOf(row);
    if (_extents.empty())
        return;
    if (row < _cursor) {
        --_cursor;
        _cursorOffset -= _extents[row];
    }
    _extents.erase(_extents.begin() + row);
}

void RowOffsets::setExtent(int row, int extent)
{
    const int growth = extent - extentOf(row);
    if (growth == 0)
        return;
    _extents.resize(_count, _usual);
    _extents[row] = extent;
    _total += growth;
    if (row < _cursor)
        _cursorOffset += growth;
}

double RowOffsets::offsetOf(int row) const
{
    if (_extents.empty())
        return 1.0 * row * _usual;
    // With extents 50, 50, 80 and the cursor at row 1 (offset 50), row 3 adds 50 and 80 to give
    // 180.
    while (_cursor < row)
        _cursorOffset += _extents[_cursor++];
    while (_cursor > row)
        _cursorOffset -= _extents[--_cursor];
    return _cursorOffset;
}

int RowOffsets::rowAt(double offset) const
{
    const int last = std::max(_count - 1, 0);
    if (_extents.empty())
        return int(std::clamp(offset / _usual, 0.0, 1.0 * last));
    int row = std::min(_cursor, last);
    while (row < last && offsetOf(row + 1) <= offset)
        ++row;
    while (row > 0 && offsetOf(row) > offset)
        --row;
    return row;
}

} // namespace platform
