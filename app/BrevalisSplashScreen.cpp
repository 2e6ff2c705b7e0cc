/*
 * Offers the framework's splash screen twelve candidates, six widths for each orientation, as a
 * list of picture, orientation and width. Within an orientation the picture constants all name the
 * same drawing, so the width picked changes nothing in what is drawn.
 */
#include "app/BrevalisSplashScreen.h"

#include "app/OrvaneColorTheme.h"
#include "app/ResourceAccess.h"

namespace orvane {

BrevalisSplashScreen::BrevalisSplashScreen()
    : SplashScreen({
        {ResourceAccess::IMAGE_SPLASH_LANDSCAPE_W852, AspectRatio::Landscape, 852},
        {ResourceAccess::IMAGE_SPLASH_LANDSCAPE_W1072, AspectRatio::Landscape, 1072},
        {ResourceAccess::IMAGE_SPLASH_LANDSCAPE_W1280, AspectRatio::Landscape, 1280},
        {ResourceAccess::IMAGE_SPLASH_LANDSCAPE_W1600, AspectRatio::Landscape, 1600},
        {ResourceAccess::IMAGE_SPLASH_LANDSCAPE_W1920, AspectRatio::Landscape, 1920},
        {ResourceAccess::IMAGE_SPLASH_LANDSCAPE_W2560, AspectRatio::Landscape, 2560},
        {ResourceAccess::IMAGE_SPLASH_PORTRAIT_W480, AspectRatio::Portrait, 480},
        {ResourceAccess::IMAGE_SPLASH_PORTRAIT_W600, AspectRatio::Portrait, 600},
        {ResourceAccess::IMAGE_SPLASH_PORTRAIT_W720, AspectRatio::Portrait, 720},
        {ResourceAccess::IMAGE_SPLASH_PORTRAIT_W900, AspectRatio::Portrait, 900},
        {ResourceAccess::IMAGE_SPLASH_PORTRAIT_W1080, AspectRatio::Portrait, 1080},
        {ResourceAccess::IMAGE_SPLASH_PORTRAIT_W1440, AspectRatio::Portrait, 1440},
    })
{
    // BLUE is a fixed colour value, not a theme key, so it does not go through ColorProvider.
    // Orvane shows this screen letterboxed, which is where bars beside the picture come from.
    setStyle("backgroundColor", OrvaneColorTheme::BLUE); // continues the pictures where they leave room
}

} // namespace orvane
