#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/ui/containers/Group.h"
#include "platform/ui/display/FocusManager.h"
#include "platform/ui/display/Pointer.h"

class QGraphicsScene;
class QImage;

namespace platform {

class FreshPictures;

/// The device's screen and the root of the display list. Its first element is the application; what is added
/// after that, such as an open drop-down list, floats above it.
class Stage : public Group {
    REFLECT(Stage, "platform.ui", Group)
public:
    static constexpr EventType<Event> ASPECT_RATIO_CHANGE{"aspectRatioChange"};

    Stage();
    ~Stage() override;

    /// Null while there is none.
    static Stage* current();

    /// The size of the device's screen, whatever part of it the stage takes.
    QSize fullScreenSize() const;
    /// The orientation that the application asks the device for.
    AspectRatio aspectRatio() const { return _aspectRatio; }
    void setAspectRatio(AspectRatio ratio);

    Pointer& pointer() { return _pointer; }
    FocusManager& focusManager() { return *_focusManager; }
    /// Sends a key to the focused object. False when the key is used up.
    bool sendKey(KeyboardEvent event);
    /// The object and all below it are leaving, hidden or disabled: they lose the press and the focus.
    void releaseInput(const DisplayObject& object);

    QGraphicsScene& scene() const { return *_scene; }
    QImage snapshot();
    /// The same, with every effect's picture and every cached bitmap made afresh, while the caches that the
    /// window paints from stay as they were: what the window would show if nothing were ever stale.
    QImage freshSnapshot();
    /// While a fresh snapshot is being painted.
    static bool paintsAfresh();
    /// Whether opaque objects hide all of the stage's own colour there.
    bool isCoveredAt(const QRectF& area) const;
    /// Where the object could show: on the stage, inside the clips above it.
    QRectF windowOf(const DisplayObject& object) const;
    /// What opaque objects drawn after this one hide of the stage, such as a header over a screen's edge.
    QRegion coveredInFront(const DisplayObject& object) const;
    /// Where other objects that hold no others, such as texts, paint within the reach of this one's box,
    /// but not under its middle: its neighbours, not its background, nor what that hides.
    QRegion drawnBeside(const DisplayObject& object, double reach) const;

protected:
    EventDispatcher* eventParent() const override { return &Runtime::instance(); }
    bool isHitAt(QPointF) const override { return true; }
    void sizeChanged(QSizeF former) override;

private:
    friend class UIComponent;

    void requestValidation();
    void validateFrame();

    std::unique_ptr<QGraphicsScene> _scene;
    Pointer _pointer{*this};
    std::unique_ptr<FocusManager> _focusManager;
    std::unique_ptr<FreshPictures> _freshPictures;
    AspectRatio _aspectRatio;
    bool _validationRequested = false;
};

} // namespace platform
