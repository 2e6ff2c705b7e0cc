#pragma once

#include "platform/runtime/time/Clock.h"
#include "platform/ui/display/Stage.h"
#include "platform/ui/display/StageView.h"

#include <QCoreApplication>

namespace bench {

using namespace platform;

/// The device's screen in a window that is really painted.
class Window : public StageView {
public:
    explicit Window(std::shared_ptr<UIComponent> content) : StageView(std::make_shared<Stage>())
    {
        resize(stage().fullScreenSize());
        stage().addElement(std::move(content));
        show();
        while (_paints == 0)
            frame();
    }

    /// Runs the next frame and paints what it changed.
    void frame()
    {
        Clock::instance().advance(20ms);
        for (int round = 0; round < 2; ++round) // the scene gathers its changes first, then the view paints
            QCoreApplication::processEvents();
    }
    int paints() const { return _paints; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++_paints;
        StageView::paintEvent(event);
    }

private:
    int _paints = 0;
};

} // namespace bench
