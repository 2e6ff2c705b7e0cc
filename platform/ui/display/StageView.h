#pragma once

#include "platform/ui/display/EmbeddedEditor.h"

#include <QGraphicsView>

#include <memory>

class QSinglePointEvent;

namespace platform {

class Stage;

/// The widget that shows a stage, keeps it at its own size and feeds it Qt's input. The desktop's window and
/// the tests' rig are both one of these.
class StageView : public QGraphicsView {
public:
    explicit StageView(std::shared_ptr<Stage> stage);
    ~StageView() override;

    Stage& stage() const { return *_stage; }
    /// The widget's pixels for each of the stage's.
    void setZoom(double zoom);

protected:
    /// The device's key that a key of the keyboard stands for.
    virtual int deviceKey(int key) const { return key; }

    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key for the stage
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override { handleKey(*event); }
    void keyReleaseEvent(QKeyEvent* event) override { handleKey(*event); }
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& area) override;

private:
    QPointF stagePosition(const QSinglePointEvent& event) const;
    void handleKey(QKeyEvent& event);
    void deliverToEditor(QEvent& event);
    void fitStage();

    std::shared_ptr<Stage> _stage;
    EditorGesture _gesture;
    double _zoom = 1;
};

} // namespace platform
