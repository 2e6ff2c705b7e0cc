#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/ui/containers/Group.h"
#include "platform/ui/controls/Image.h"
#include "platform/ui/core/Tween.h"

namespace platform {

/// Covers the stage, and keeps all input from it, while the application starts. Its "backgroundColor" shows
/// where the picture leaves room.
class SplashScreen : public Group {
    REFLECT(SplashScreen, "platform.ui", Group)
public:
    struct ImageSource {
        QString source;
        AspectRatio aspectRatio = AspectRatio::Any;
        /// The width of the screens that the picture is made for.
        int width = 0;
    };

    /// Of the pictures for the stage's orientation it loads only one: the smallest that is as wide as the
    /// stage, or else the largest.
    explicit SplashScreen(std::vector<ImageSource> sources);

    void setScaleMode(ScaleMode mode) { _image->setScaleMode(mode); }
    void setMinimumDisplayTime(Milliseconds time) { _minimumDisplayTime = time; }

protected:
    void sizeChanged(QSizeF former) override;
    void enteredStage() override;

private:
    friend class Application;

    void startDisplayTime() { _seenSince = Clock::instance().now(); }
    /// Until the fade, what lies under the splash screen is not drawn: nobody would see it, and its
    /// pictures and filters would take memory while the application starts.
    void cover(DisplayObject& content);
    /// Fades out as soon as the minimum display time is over.
    void dismiss();

    std::vector<ImageSource> _sources;
    std::shared_ptr<Image> _image;
    Milliseconds _minimumDisplayTime{};
    Milliseconds _seenSince{};
    Weak<DisplayObject> _covered;
    Timer _remaining;
    Tween _fade;
};

} // namespace platform
