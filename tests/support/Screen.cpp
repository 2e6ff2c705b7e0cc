/*
 * Drives a StageView window with Qt events and checks its pixels against the scene. The input
 * methods build an event and hand it to deliver(), then react() runs a pending frame, so the scene
 * has had its turn when the call returns. Both deliver() and frameEnded() lead to
 * expectNoStalePixels(), which compares a grab of the window with a fresh paint of the stage.
 * Lookups such as texts() and find() walk the display list instead and never look at pixels.
 */
#include "tests/support/Screen.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/display/StageView.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>

#include <cstring>
#include <sstream>

// These overloads sit in the global namespace beside Qt's types, where GoogleTest finds them by
// argument-dependent lookup. A rectangle prints as 200x50 at 0,10.
void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

void PrintTo(const QSizeF& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << point.x() << ',' << point.y();
}

namespace rig {
namespace {

// Takes the parent first, then its children in order, and drops the whole subtree of an object
// that is not showing. find() relies on this order when it searches from the back.
void collect(DisplayObject& object, std::vector<DisplayObject*>& found)
{
    if (!object.isShowing())
        return;
    found.push_back(&object);
    for (const auto& child : object.children())
        collect(*child, found);
}

QString colorName(QRgb color)
{
    return QColor(color).name();
}

} // namespace

// Both pictures need 32-bit pixels and the same size, since rows are read as QRgb over the width
// and height of the second. The mask leaves alpha out. If pixels 2, 3 and 7 of a row differ, the
// region gains a 2x1 run at x 2 and a 1x1 run at x 7.
QRegion differences(const QImage& one, const QImage& other)
{
    QRegion region;
    for (int y = 0; y < other.height(); ++y) {
        const auto* oneLine = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* otherLine = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        if (std::memcmp(oneLine, otherLine, other.bytesPerLine()) == 0)
            continue;
        for (int x = 0; x < other.width();) {
            if ((oneLine[x] ^ otherLine[x]) & RGB_MASK) {
                const int start = x;
                while (x < other.width() && (oneLine[x] ^ otherLine[x]) & RGB_MASK)
                    ++x;
                region += QRect(start, y, x - start, 1);
            } else {
                ++x;
            }
        }
    }
    return region;
}

Screen::Screen() : _stage(std::make_shared<Stage>()), _view(std::make_unique<StageView>(_stage))
{
    _view->setWindowFlag(Qt::FramelessWindowHint);
    _view->resize(_stage->fullScreenSize());
    _view->show();
    _view->activateWindow();
    _view->setFocus();
    EXPECT_TRUE(waitUntil([this] { return _view->isActiveWindow(); }));
}

// Defaulted here because the header only declares StageView, and unique_ptr needs the whole type
// to delete it.
Screen::~Screen() = default;

void Screen::settle()
{
    const Milliseconds end = Clock::instance().now() + 1s;
    while (Frames::instance().isFramePending() && Clock::instance().now() < end)
        stepFrame();
    deliverQueued();
}

Screen::Comparison Screen::compareWithFreshPaint() const
{
    Comparison comparison{image(), shown()};
    // differences() compares raw rows, so both pictures must share one format first.
    comparison.window = comparison.window.convertToFormat(comparison.fresh.format());
    // Resized, while the stage does not know it yet.
    if (comparison.window.size() == comparison.fresh.size())
        comparison.stale = differences(comparison.window, comparison.fresh);
    return comparison;
}

// Needs a stale region that is not empty, as it reads the first rectangle; both callers check that
// before.
std::string Screen::Comparison::described() const
{
    const QRect first = *stale.begin();
    const QRect all = stale.boundingRect();
    std::ostringstream text;
    text << "the window differs from a fresh paint, first at " << first.width() << 'x' << first.height()
         << " at " << first.x() << ',' << first.y() << " (the window shows "
         << colorName(window.pixel(first.topLeft())).toStdString() << ", a fresh paint "
         << colorName(fresh.pixel(first.topLeft())).toStdString() << "), in all within " << all.width() << 'x'
         << all.height() << " at " << all.x() << ',' << all.y();
    return text.str();
}

testing::AssertionResult Screen::showsAFreshPaint() const
{
    const Comparison comparison = compareWithFreshPaint();
    if (comparison.stale.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << comparison.described();
}

void Screen::frameEnded()
{
    expectNoStalePixels("frame " + std::to_string(Frames::instance().frameCount()));
}

void Screen::expectNoStalePixels(const std::string& moment)
{
    const Comparison comparison = compareWithFreshPaint();
    const auto& [fresh, window, stale] = comparison;
    // The flag is renewed on each call, a clean one included: stale at frames 5 and 6, clean at 7
    // and stale again at 8 reports 5 and 8.
    const bool toldAlready = std::exchange(_showsStalePixels, !stale.isEmpty());
    if (stale.isEmpty() || toldAlready)
        return;
    ADD_FAILURE() << "After " << moment << ", " << comparison.described();
    if (const QString folder = qEnvironmentVariable("ORVANE_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        window.save(folder + "/stale-window.png");
        fresh.save(folder + "/stale-fresh.png");
    }
}

void Screen::react()
{
    stepFrame();
    deliverQueued();
}

void Screen::resize(QSize size)
{
    _view->resize(size);
    EXPECT_TRUE(waitUntil([&] { return _stage->size() == size; }));
    settle();
}

std::vector<DisplayObject*> Screen::showing() const
{
    std::vector<DisplayObject*> found;
    collect(*_stage, found);
    return found;
}

QStringList Screen::texts() const
{
    QStringList texts;
    for (const DisplayObject* object : showing())
        texts << object->shownText();
    texts.removeAll("");
    return texts;
}

DisplayObject& Screen::find(const QString& text) const
{
    // Reversed, so that among objects with the same text the one latest in the display list wins.
    for (const auto objects = showing(); DisplayObject * object : objects | std::views::reverse) {
        if (object->shownText() == text)
            return *object;
    }
    throw ReferenceError(
        formatText(R"(The screen does not show "{0}", but: {1})", text, texts().join(" | ")));
}

void Screen::deliver(QObject* target, QEvent& event)
{
    // compose() passes a null target when no object has the focus; the check below still runs
    // then.
    if (target)
        QCoreApplication::sendEvent(target, &event);
    if (!FrameWatcher::isWatching())
        return;
    // Qt may only have queued the repaint that the event asked for, and a grab before this would
    // show the old picture.
    deliverQueued();
    expectNoStalePixels(formatText("the {0} after frame {1}",
                                   QMetaEnum::fromType<QEvent::Type>().valueToKey(event.type()),
                                   Frames::instance().frameCount())
                            .toStdString());
}

void Screen::sendMouse(QEvent::Type type, Qt::MouseButton button)
{
    QWidget* target = _view->viewport();
    QMouseEvent event(type, _pointer, target->mapToGlobal(_pointer), button, _buttons, Qt::NoModifier);
    deliver(target, event);
    react();
}

void Screen::press(QPointF point)
{
    _pointer = point;
    _buttons = Qt::LeftButton;
    sendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
}

void Screen::moveTo(QPointF point)
{
    _pointer = point;
    sendMouse(QEvent::MouseMove, Qt::NoButton);
}

void Screen::release()
{
    // Cleared before sending, because buttons() of a Qt release event no longer holds the button
    // that went up.
    _buttons = Qt::NoButton;
    sendMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
}

void Screen::tapAt(QPointF point)
{
    press(point);
    release();
}

void Screen::drag(QPointF from, QPointF to, Milliseconds duration)
{
    constexpr int STEPS = 10;
    press(from);
    const Milliseconds start = Clock::instance().now();
    for (int step = 1; step <= STEPS; ++step) {
        // Each step is timed from the start, as the frame that moveTo() runs can move the clock
        // too; an overdue step waits 0 ms. With 300 ms, step 3 is due at 90 ms and lies three
        // tenths of the way.
        advance(std::max(start + duration * step / STEPS - Clock::instance().now(), 0ms));
        moveTo(from + (to - from) * step / STEPS);
    }
    release();
}

void Screen::wheel(QPointF point, int steps)
{
    QWidget* target = _view->viewport();
    // Qt counts a wheel notch as 120 units, so two steps give an angle delta of 240.
    QWheelEvent event(point, target->mapToGlobal(point), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                      _buttons, Qt::NoModifier, Qt::NoScrollPhase, false);
    deliver(target, event);
    react();
}

void Screen::key(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        deliver(_view.get(), event);
    }
    react();
}

void Screen::type(const QString& text)
{
    // Qt's key codes for Latin letters equal their upper-case character codes, so 'a' goes out as
    // key 65 with the text "a".
    for (const QChar character : text)
        key(character.toUpper().unicode(), {}, character);
}

void Screen::compose(const QString& preedit, const QString& commit,
                     const QList<QInputMethodEvent::Attribute>& attributes)
{
    QInputMethodEvent event(preedit, attributes);
    event.setCommitString(commit);
    deliver(QGuiApplication::focusObject(), event); // where an input method sends it
    react();
}

QImage Screen::shown() const
{
    return _view->screen()->grabWindow(_view->winId()).toImage();
}

Rgb Screen::pixel(int x, int y) const
{
    return image().pixel(x, y) & 0xFFFFFF;
}

void Screen::save(const QString& name) const
{
    if (const QString folder = qEnvironmentVariable("ORVANE_SHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(QDir().mkpath(folder) && image().save(folder + "/" + name + ".png"));
    }
}

Repaints::Repaints(const Screen& screen)
{
    // The filter sits on the viewport, the widget that receives the view's paint events.
    screen.view().viewport()->installEventFilter(this);
}

bool Repaints::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        region += static_cast<QPaintEvent*>(event)->region();
    return false;
}

} // namespace rig
