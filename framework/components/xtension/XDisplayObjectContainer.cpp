/*
 * Hosts a display object in a sprite inside a wrapper component, and fits it to the layout in two
 * frames. Initialising and each stage resize enter the resizing state, which takes the wrapper
 * out. The first frame exit then copies the container's size to the wrapper, and the second sizes
 * the object and puts the wrapper back. Deinitialising undoes all this and lets go of the object.
 */
#include "framework/components/xtension/XDisplayObjectContainer.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/display/Stage.h"

namespace sarvint {

XDisplayObjectContainer::XDisplayObjectContainer()
{
    setStates({{STATE_SIZED}, {STATE_RESIZING}});
}

void XDisplayObjectContainer::setDisplayObject(std::shared_ptr<DisplayObject> object)
{
    // Frees the former object for another parent. Before doPrepare() there is no sprite, and the
    // object is just remembered.
    if (_sprite)
        _sprite->removeChildren();
    _displayObject = std::move(object);
    sizeDisplayObject();
    if (_sprite && _displayObject)
        _sprite->addChild(_displayObject);
}

bool XDisplayObjectContainer::doPrepare()
{
    // Made anew each time, since doDeinitialize() drops the sprite. An object that was set earlier
    // joins it here.
    _sprite = std::make_shared<DisplayObject>();
    if (_displayObject)
        _sprite->addChild(_displayObject);
    return XHGroupInitializer::doPrepare();
}

bool XDisplayObjectContainer::doInitialize()
{
    if (isInitialized())
        return false;
    if (_sprite)
        _spriteContainer->addChild(_sprite);
    // Remembered so that the listener can be removed from this same stage later, whatever stage()
    // returns by then.
    if ((_watchedStage = stage()))
        _watchedStage->addEventListener(RESIZE, this, &XDisplayObjectContainer::handleResize);
    handleResize();
    return XHGroupInitializer::doInitialize();
}

bool XDisplayObjectContainer::doDeinitialize()
{
    if (!isInitialized())
        return false;
    if (_watchedStage)
        _watchedStage->removeEventListener(RESIZE, this, &XDisplayObjectContainer::handleResize);
    _spriteContainer->removeChild(_sprite.get());
    // Has to come before the sprite is reset, because it empties the sprite. The object is
    // forgotten too, and must be set again before the container is used anew.
    setDisplayObject(nullptr);
    // A resize may still be waiting for its frames, and would otherwise go on to size and show a
    // container that is shut down.
    stopWaiting();
    _sprite.reset();
    return XHGroupInitializer::doDeinitialize();
}

void XDisplayObjectContainer::handleResize()
{
    setCurrentState(STATE_RESIZING);
    // A resize between the two frames starts the count over, so the size is copied again.
    _frameCounter = 0;
    Frames::instance().addEventListener(Frames::EXIT_FRAME, this, &XDisplayObjectContainer::onExitFrame);
}

void XDisplayObjectContainer::onExitFrame()
{
    // The counter is 0 at the first exit, which copies the size and returns. At the second it is
    // 1, and the code below finishes.
    if (_frameCounter++ == 0) {
        _spriteContainer->setWidth(width());
        _spriteContainer->setHeight(height());
        return;
    }
    stopWaiting();
    // Precedes the change of state, so the object has its new size before it is shown.
    sizeDisplayObject();
    setCurrentState(STATE_SIZED);
}

void XDisplayObjectContainer::stopWaiting()
{
    Frames::instance().removeEventListener(Frames::EXIT_FRAME, this, &XDisplayObjectContainer::onExitFrame);
    _frameCounter = 0;
}

void XDisplayObjectContainer::sizeDisplayObject()
{
    if (!_displayObject)
        return;
    _displayObject->setWidth(_spriteContainer->width());
    if (height() < minHeight())
        _spriteContainer->setHeight(minHeight());
    else
        _displayObject->setHeight(_spriteContainer->height());
}

void XDisplayObjectContainer::stateChanged()
{
    // Any state other than STATE_SIZED removes the wrapper and hides the container.
    const bool sized = isInState(STATE_SIZED);
    if (sized)
        addElementAt(_spriteContainer, 0);
    else
        removeElement(_spriteContainer.get());
    setVisible(sized);
}

} // namespace sarvint
