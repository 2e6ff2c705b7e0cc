#pragma once

#include "framework/shell/popup/PopupPlugin.h"

namespace sarvint {

class LoadAnimation;
class XSimpleRect;

/// A spinner in the middle of the screen, with a higher frame rate while it turns. Bindable: "fullSize".
class WaitingPopupPlugin : public EmptyPopupPlugin {
    REFLECT(WaitingPopupPlugin, "de.sarvint.shell.popup", EmptyPopupPlugin)
public:
    WaitingPopupPlugin();

    void startAnimation();
    void stopAnimation();

    /// Whether coming onto the stage starts the spinner.
    bool autoStart() const { return _autoStart; }
    void setAutoStart(bool start) { _autoStart = start; }
    /// Whether the screen's content is blurred while the spinner turns. That replaces the content's own
    /// filters.
    bool blurBackground() const { return _blurBackground; }
    void setBlurBackground(bool blur) { _blurBackground = blur; }
    /// The spinner then takes all the room there is, and has no plate behind it.
    bool fullSize() const { return _fullSize; }
    void setFullSize(bool fullSize);

    XHGroup& overlayGroup() const { return *_overlayGroup; }
    UIComponent& overlayBitmapWrapper() const { return *_overlayBitmapWrapper; }

private:
    void sizeWrapper();
    void centerAnimation();

    std::shared_ptr<LoadAnimation> _animation;
    std::shared_ptr<XSimpleRect> _plate;
    /// The rate to go back to, as the first start found it.
    std::optional<int> _lowFrameRate;
    Weak<XGroup> _viewGroup;
    bool _autoStart = true;
    bool _blurBackground = false;
    bool _fullSize = false;

    std::shared_ptr<XHGroup> _overlayGroup;
    std::shared_ptr<UIComponent> _overlayBitmapWrapper;
};

} // namespace sarvint
