/*
 * Renders the stage area under an object into an image once, on construction, and afterwards only
 * draws that image.
 */
#include "platform/ui/navigation/Snapshot.h"

#include "platform/ui/display/Stage.h"

#include <QGraphicsView>
#include <QPainter>

namespace platform {

Snapshot::Snapshot(const DisplayObject& original)
{
    moveTo(original.position());
    setActualSize(original.size());

    QGraphicsScene& scene = original.stage()->scene();
    const QGraphicsView* window = scene.views().value(0);
    const double dots = window ? window->devicePixelRatio() : 1;
    const double zoom = window ? window->transform().m11() : 1;
    // The image is sized in device pixels: 100 by 50 at zoom 2 and pixel ratio 1.5 becomes 300 by
    // 150.
    _image = QImage((size() * zoom * dots).toSize(), QImage::Format_RGB32);
    // An object without area yields a null image, on which no painter can work.
    if (_image.isNull())
        return;
    _image.setDevicePixelRatio(dots);
    QPainter painter(&_image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&painter, {{}, _image.deviceIndependentSize()}, original.stageBounds(),
                 Qt::IgnoreAspectRatio);
}

void Snapshot::paint(QPainter& painter) const
{
    // It has the window's resolution already, and smoothing would only cost time.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    painter.drawImage(bounds(), _image);
}

} // namespace platform
