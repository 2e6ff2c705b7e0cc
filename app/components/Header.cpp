/*
 * Fills the three areas of an action bar with a back button, a title and a menu button, and sizes
 * them in percent of the application. The constructor only builds the content. Its owner has to
 * call sizeHeader with the application's size, and again when that changes, since nothing here
 * listens for it.
 */
#include "app/components/Header.h"

#include "app/OrvaneColorTheme.h"
#include "app/ResourceAccess.h"
#include "app/Texts.h"
#include "app/components/IconButton.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/ui/navigation/View.h"

namespace orvane {

Header::Header(ActionBar& bar)
    : _bar(bar),
      _backButton(iconButton(ResourceAccess::IMAGE_BACK, HorizontalAlign::Left)),
      _menuButton(iconButton(ResourceAccess::IMAGE_MENU, HorizontalAlign::Right))
{
    // Wraps a button in a padded group of full height. The button fills the height between the
    // paddings, so the place that takes the tap grows with the bar.
    const auto area = [this](const std::shared_ptr<LnFXImageButton>& button) {
        button->setPercentHeight(100);
        return make<XHGroup>(with::fillHeight, with::paddingTop(HEADER_BUTTONS_VERTICAL_PADDING),
                             with::paddingBottom(HEADER_BUTTONS_VERTICAL_PADDING),
                             with::paddingLeft(HEADER_BUTTONS_HORIZONTAL_PADDING),
                             with::paddingRight(HEADER_BUTTONS_HORIZONTAL_PADDING))
            .holding({button});
    };
    const Rgb ink = ColorProvider::getColor(OrvaneColorTheme::HEADER_TEXT_COLOR);

    bar.setStyle("focusColor", OrvaneColorTheme::ORANGE); // the usual one is the bar's own colour
    bar.setNavigationContent({area(_backButton)});
    bar.setTitleContent({
        make<XVGroup>(with::fill, with::horizontalAlign(HorizontalAlign::Center),
                      with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<LnFXLabel>(into(_viewTitle), with::text(Keys::LOC_APP_TITLE), with::color(ink),
                                with::fontWeight(FontWeight::Bold), with::textAlign(TextAlign::Center),
                                with::maxDisplayedLines(2)),
            }),
    });
    bar.setActionContent({area(_menuButton)});
}

void Header::sizeHeader(QSizeF application)
{
    // Rounds to whole pixels: 25 percent of 1083 is 270.75 and gives 271.
    const auto percentOf = [](double whole, int percent) { return std::round(whole * percent / 100); };
    // Both constants are 10, so the orientation changes nothing until one of them is edited.
    const int heightPercent = orientationOf(application) == PORTRAIT ? HEADER_PERCENT_HEIGHT_PORTRAIT
                                                                     : HEADER_PERCENT_HEIGHT_LANDSCAPE;
    // The padding lies outside the button, so both sides come off its share: at a width of 1080
    // and a padding of 20, 270 - 40 leaves 230.
    const double buttonWidth = percentOf(application.width(), HEADER_BUTTONS_PERCENT_WIDTH_PORTRAIT)
                               - 2 * HEADER_BUTTONS_HORIZONTAL_PADDING;

    // The minimum wins on low windows: 10 percent of 800 is 80 and becomes 100, while 1920 gives
    // 192.
    _bar.setHeight(std::max<double>(percentOf(application.height(), heightPercent), HEADER_MINIMUM_HEIGHT));
    _viewTitle->setWidth(percentOf(application.width(), HEADER_CENTER_PERCENT_WIDTH_PORTRAIT));
    _backButton->setWidth(buttonWidth);
    _menuButton->setWidth(buttonWidth);
}

} // namespace orvane
