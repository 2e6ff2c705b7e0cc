#pragma once

#include "framework/components/xtension/XHGroupInitializer.h"

namespace sarvint {

/// Gives a raw display object a place in a layout. The object is sized when the container initialises and
/// after each resize of the stage, and at no other time.
///
/// That takes two frames, in which the container is hidden and empty: its content would otherwise keep it
/// from shrinking.
class XDisplayObjectContainer : public XHGroupInitializer {
    REFLECT(XDisplayObjectContainer, "de.sarvint.components.xtension", XHGroupInitializer)
public:
    static constexpr auto STATE_SIZED = "Sized";
    static constexpr auto STATE_RESIZING = "Resizing";

    XDisplayObjectContainer();

    const std::shared_ptr<DisplayObject>& displayObject() const { return _displayObject; }
    void setDisplayObject(std::shared_ptr<DisplayObject> object);
    const std::shared_ptr<UIComponent>& spriteContainer() const { return _spriteContainer; }

    bool doPrepare() override;
    bool doInitialize() override;
    bool doDeinitialize() override;

protected:
    /// Starts the two frames, or starts them over.
    virtual void handleResize();
    virtual void onExitFrame();
    void sizeDisplayObject();

    void stateChanged() override;

private:
    void stopWaiting();

    std::shared_ptr<UIComponent> _spriteContainer = std::make_shared<UIComponent>();
    std::shared_ptr<DisplayObject> _sprite;
    std::shared_ptr<DisplayObject> _displayObject;
    Weak<Stage> _watchedStage;
    int _frameCounter = 0;
};

} // namespace sarvint
