#pragma once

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
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointF stagePosition(const QSinglePointEvent& event) const;
    bool pressReachesEditor(const QMouseEvent& event);
    bool keyReachesEditor(const QKeyEvent& event);
    void fitStage();

    std::shared_ptr<Stage> _stage;
    double _zoom = 1;
    bool _editorPressed = false;
};

} // namespace platform
