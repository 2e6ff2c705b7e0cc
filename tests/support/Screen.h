#pragma once

#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"
#include "tests/support/Testing.h"

#include <QEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QObject>
#include <QRegion>

void PrintTo(const QRectF& rect, std::ostream* out);
void PrintTo(const QSizeF& size, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);

namespace platform {
class StageView;
}

namespace rig {

/// Where two pictures of one size and format differ in colour, as rows of runs.
QRegion differences(const QImage& one, const QImage& other);

/// The device's screen without a display. Input enters as Qt's events, just as a person's does, and is
/// followed by a frame.
///
/// After each frame, and after each input event once Qt has repainted what the event changed, the window must
/// show what a fresh paint of the scene shows: a change that repaints too little leaves a picture of what is
/// gone, and fails the test. Qt repaints its editors by itself, between frames.
class Screen : FrameWatcher {
public:
    Screen();
    ~Screen();

    Stage& stage() const { return *_stage; }
    StageView& view() const { return *_view; }

    /// Puts the component on the stage and lets it settle.
    template<class T>
    std::shared_ptr<T> show(std::shared_ptr<T> component)
    {
        _stage->addElement(component);
        settle();
        return component;
    }
    /// Runs frames until none is wanted, but for a second at most, since a spinner never stops.
    void settle();
    void resize(QSize size);

    /// Each object that is showing, in the order of the display list.
    std::vector<DisplayObject*> showing() const;
    template<class T>
    std::vector<T*> all() const
    {
        std::vector<T*> found;
        for (DisplayObject* object : showing()) {
            if (auto* match = dynamic_cast<T*>(object))
                found.push_back(match);
        }
        return found;
    }
    QStringList texts() const;
    bool shows(const QString& text) const { return texts().contains(text); }
    /// The frontmost object that shows exactly this text. Raises when there is none.
    DisplayObject& find(const QString& text) const;

    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    void tapAt(QPointF point);
    void tap(const DisplayObject& object) { tapAt(object.stageBounds().center()); }
    void tap(const QString& text) { tap(find(text)); }
    void drag(QPointF from, QPointF to, Milliseconds duration = 300ms);
    void wheel(QPointF point, int steps);
    void key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void type(const QString& text);
    /// What an input method sends: a word being composed, or one that it is done with.
    void compose(const QString& preedit, const QString& commit = {},
                 const QList<QInputMethodEvent::Attribute>& attributes = {});

    /// Painted anew from the display list, with no cached picture taken as it was.
    QImage image() const { return _stage->freshSnapshot(); }
    /// What the window shows: each repaint renews only the region that the scene called dirty.
    QImage shown() const;
    /// A failure says where the window first differs from a fresh paint, in which colours, and within which
    /// box all of the differences lie.
    testing::AssertionResult showsAFreshPaint() const;
    Rgb pixel(int x, int y) const;
    /// Writes `<name>.png` into the folder that ORVANE_SHOTS names; nothing without that variable.
    void save(const QString& name) const;

private:
    void sendMouse(QEvent::Type type, Qt::MouseButton button);
    /// Hands the event over, and compares the window with a fresh paint once Qt has repainted.
    void deliver(QObject* target, QEvent& event);
    void react();
    struct Comparison {
        QImage fresh;
        QImage window;
        QRegion stale;

        std::string described() const;
    };
    Comparison compareWithFreshPaint() const;
    /// A failure that names the moment, the first stale rectangle and both of its colours.
    void expectNoStalePixels(const std::string& moment);
    /// After `advance` has delivered what the frame queued.
    void frameEnded() override;

    std::shared_ptr<Stage> _stage;
    std::unique_ptr<StageView> _view;
    QPointF _pointer;
    Qt::MouseButtons _buttons;
    /// Quiet until the window is right again, so that one missed repaint is not told in every frame.
    bool _showsStalePixels = false;
};

/// Leaves the picture as it is, and counts how often the window's paints run it. The fresh paints of the
/// check after each frame run it as well, but do not count.
struct CountingFilter : BitmapFilter {
    double reach() const override { return 0; }
    void apply(QImage&, double) const override { runs += !Stage::paintsAfresh(); }

    mutable int runs = 0;
};

/// Gathers what the screen's window repaints from its making on.
class Repaints : public QObject {
public:
    explicit Repaints(const Screen& screen);

    QRegion region;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace rig
