/*
 * Shows the best fitting picture over the stage and swallows key presses until it is dismissed.
 * Dismissal waits out the rest of the minimum display time, then gives input back and uncovers the
 * content before fading, so that the content is visible through the fade.
 */
#include "platform/ui/navigation/SplashScreen.h"

#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"

namespace platform {
namespace {

constexpr Milliseconds FADE_DURATION = 200ms;

} // namespace

SplashScreen::SplashScreen(std::vector<ImageSource> sources) : _sources(std::move(sources))
{
    with::fill(*this);
    setStyle("backgroundColor", 0x000000);
    addElement(make<Image>(into(_image), with::fill));
}

void SplashScreen::sizeChanged(QSizeF former)
{
    Group::sizeChanged(former);
    const AspectRatio unfit = width() > height() ? AspectRatio::Portrait : AspectRatio::Landscape;
    const auto best = std::ranges::min_element(_sources, {}, [&](const ImageSource& picture) {
        // Tuples compare from left to right and false sorts first: orientation, then being wide
        // enough, then the nearest width. For a stage 1000 wide, 1200 beats both 800 and 2000;
        // with only 600 and 800, 800 wins.
        return std::tuple(picture.aspectRatio == unfit, picture.width < width(),
                          std::abs(picture.width - width()));
    });
    if (best != _sources.end())
        _image->setSource(best->source);
}

void SplashScreen::enteredStage()
{
    Group::enteredStage();
    for (const bool useCapture : {true, false}) // with and without a focused control
        stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, [](Event& key) { key.consume(); },
                                  {useCapture});
}

void SplashScreen::cover(DisplayObject& content)
{
    _covered = &content;
    content.setCovered(true);
}

void SplashScreen::dismiss()
{
    if (!stage())
        return;
    // Seen at 5000 ms with a minimum of 2000 ms and dismissed at 6500 ms, it stays 500 ms more; an
    // overdue time counts as 0.
    _remaining.start(std::max(_seenSince + _minimumDisplayTime - Clock::instance().now(), 0ms), [this] {
        stage()->removeEventListeners(this);
        setMouseEnabled(false);
        setMouseChildren(false);
        if (const auto covered = std::exchange(_covered, nullptr))
            covered->setCovered(false);
        _fade.start(
            {.from = 1, .to = 0, .duration = FADE_DURATION}, [this](double alpha) { setAlpha(alpha); },
            [this] { removeFromParent(); });
    });
}

} // namespace platform
