#pragma once

#include "platform/ui/display/DisplayObject.h"

#include <QImage>

namespace platform {

/// A still picture of the place that an object takes on the stage, as sharp as the window shows it. It starts
/// with that object's position and size.
class Snapshot : public DisplayObject {
public:
    explicit Snapshot(const DisplayObject& original);

protected:
    QRectF paintedBounds() const override { return bounds(); }
    void paint(QPainter& painter) const override;

private:
    QImage _image;
};

} // namespace platform
