#include "framework/shell/popup/WaitingPopupPlugin.h"

#include "framework/components/xtension/XSimpleRect.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/shell/animation/LoadAnimation.h"
#include "framework/shell/view/GenericView.h"

namespace sarvint {
namespace {

constexpr double HIGH_FRAME_RATE = 60;
constexpr double SPINNER_DP = 64;
constexpr double PLATE_DP = 104;

} // namespace

WaitingPopupPlugin::WaitingPopupPlugin()
    : _animation(std::make_shared<LoadAnimation>(
        0, ColorProvider::getColor(BasicsColorTheme::POPUP_WAITING_ANIMATION_COLOR)))
{
    with::fill(*this);
    setContent({
        make<XSimpleRect>(
            into(_plate), with::centered, with::widthDP(PLATE_DP), with::heightDP(PLATE_DP),
            with::radiusDP(12),
            with::bgrColor(ColorProvider::getColor(BasicsColorTheme::CONTENT_BACKGROUND_COLOR))),
        make<XHGroup>(into(_overlayGroup), with::fill, with::horizontalAlign(HorizontalAlign::Center),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<UIComponent>(into(_overlayBitmapWrapper),
                                  on(RESIZE, this, &WaitingPopupPlugin::centerAnimation)),
            }),
    });
    _overlayBitmapWrapper->addChild(_animation);
    sizeWrapper();

    addEventListener(ADDED_TO_STAGE, this, [this] {
        if (_autoStart)
            startAnimation();
    });
    addEventListener(REMOVED_FROM_STAGE, this, &WaitingPopupPlugin::stopAnimation);
}

void WaitingPopupPlugin::startAnimation()
{
    if (auto* view = ancestor<GenericView>(); view && _blurBackground) {
        _viewGroup = &view->viewContentGroup();
        _viewGroup->setFilters({std::make_shared<BlurFilter>(Blur{8, 8, QUALITY_HIGH})});
    }
    // The rate of an inactive application is neither one to raise nor one to go back to for good.
    if (Runtime::instance().isActive()) {
        if (!_lowFrameRate)
            _lowFrameRate = static_cast<int>(Frames::instance().frameRate());
        Frames::instance().setFrameRate(HIGH_FRAME_RATE);
    }
    centerAnimation();
    _animation->start();
}

void WaitingPopupPlugin::stopAnimation()
{
    if (const auto blurred = std::exchange(_viewGroup, nullptr))
        blurred->setFilters({});
    _animation->stop();
    if (_lowFrameRate && stage() && Runtime::instance().isActive())
        Frames::instance().setFrameRate(*_lowFrameRate);
}

void WaitingPopupPlugin::setFullSize(bool fullSize)
{
    if (changeProperty("fullSize", _fullSize, fullSize))
        sizeWrapper();
}

void WaitingPopupPlugin::sizeWrapper()
{
    _plate->setVisible(!_fullSize);
    if (_fullSize)
        return with::fill(*_overlayBitmapWrapper);
    _overlayBitmapWrapper->setWidth(toPX(SPINNER_DP));
    _overlayBitmapWrapper->setHeight(toPX(SPINNER_DP));
}

void WaitingPopupPlugin::centerAnimation()
{
    const QRectF room = _overlayBitmapWrapper->bounds();
    _animation->setDim(static_cast<int>(std::min(room.width(), room.height())));
    _animation->moveTo(room.center());
}

} // namespace sarvint
