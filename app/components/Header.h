/*
 * Declares the class that fills an action bar owned by someone else, sizes it on request, and
 * hands out its buttons and title so that other code can add listeners and change the text.
 */
#pragma once

#include "app/Namespace.h"
#include "framework/components/lnf/LnFXImageButton.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "platform/ui/navigation/ActionBar.h"

namespace orvane {

/// The content of the action bar: the back button, the title and the menu button.
class Header {
public:
    static constexpr int HEADER_PERCENT_HEIGHT_PORTRAIT = 10;
    static constexpr int HEADER_PERCENT_HEIGHT_LANDSCAPE = 10;
    // The title and the two button areas share the whole width, 25 + 50 + 25 = 100, so change them
    // together. They apply in landscape as well.
    static constexpr int HEADER_CENTER_PERCENT_WIDTH_PORTRAIT = 50;
    static constexpr int HEADER_BUTTONS_PERCENT_WIDTH_PORTRAIT = 25;
    // Compared directly with the application's height and not scaled by toPX, unlike the paddings.
    static constexpr int HEADER_MINIMUM_HEIGHT = 100;
    const int HEADER_BUTTONS_VERTICAL_PADDING = toPX(5);
    const int HEADER_BUTTONS_HORIZONTAL_PADDING = toPX(10);

    explicit Header(ActionBar& bar);

    LnFXImageButton& backButton() const { return *_backButton; }
    LnFXImageButton& menuButton() const { return *_menuButton; }
    LnFXLabel& viewTitle() const { return *_viewTitle; }

    void sizeHeader(QSizeF application);

private:
    // Only a reference, so the bar has to outlive this object.
    ActionBar& _bar;
    std::shared_ptr<LnFXImageButton> _backButton;
    std::shared_ptr<LnFXImageButton> _menuButton;
    std::shared_ptr<LnFXLabel> _viewTitle;
};

} // namespace orvane
