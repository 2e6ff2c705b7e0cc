#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

namespace bench {

/// The least that a Graphics View program can show: a window of the device's size in one colour.
class BareWindow : public QGraphicsView {
public:
    BareWindow()
    {
        _scene.setBackgroundBrush(Qt::darkGreen);
        setScene(&_scene);
        setFrameShape(NoFrame);
        setGeometry(0, 0, 540, 960);
        show();
    }

protected:
    /// A drag repaints the whole window, which is the least that a program does that follows the finger.
    void mouseMoveEvent(QMouseEvent*) override { viewport()->update(); }

private:
    QGraphicsScene _scene;
};

} // namespace bench
