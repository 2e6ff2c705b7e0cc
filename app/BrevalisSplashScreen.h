/*
 * Declares the app's splash screen, whose constructor supplies everything it adds.
 */
#pragma once

#include "app/Namespace.h"
#include "platform/ui/navigation/SplashScreen.h"

namespace orvane {

class BrevalisSplashScreen : public SplashScreen {
public:
    BrevalisSplashScreen();
};

} // namespace orvane
