/*
 * Builds the legal notice from the app's name and version, the maker's contact data and a fold-out
 * list of the software used. The constructor turns each entry of USED_SOFTWARE into a row with
 * name, licence and homepage link, followed by a separator. Homepages and contact data share the
 * link helper, which opens its target through the UrlLauncher service.
 */
#include "app/views/LegalNoticeView.h"

#include "BuildSettings.h"
#include "app/OrvaneColorTheme.h"
#include "app/ResourceAccess.h"
#include "app/components/Form.h"
#include "framework/components/lnf/LnFXDropDownContainer.h"
#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/XSeperator.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/core/Service.h"
#include "platform/runtime/system/UrlLauncher.h"
#include "platform/ui/containers/Scroller.h"
#include "platform/ui/controls/PressTracker.h"

#include <QUrl>

namespace orvane {
namespace {

using FrameworkKeys = sarvint::LocalizationKeys;

// Bare pointers let the table be constexpr. They must point to strings that last as long as the
// program.
struct Software {
    const char* name;
    const char* licence;
    const char* homepage;
};

// The list on the screen follows the order of this table, and a new entry needs no other change
// here.
constexpr Software USED_SOFTWARE[] = {
    {"Qt", "LGPL 3", settings::HOMEPAGE_QT},
    {"libcurl", "curl", settings::HOMEPAGE_CURL},
    {"pugixml", "MIT", settings::HOMEPAGE_PUGIXML},
    {"libsodium", "ISC", settings::HOMEPAGE_SODIUM},
    {"libzip", "BSD", settings::HOMEPAGE_LIBZIP},
    {"QtKeychain", "BSD", settings::HOMEPAGE_QTKEYCHAIN},
    {"Roboto", "Apache 2.0", settings::HOMEPAGE_ROBOTO},
};

class Link : public LnFXLabel {
    // The callback uses this label, which is sound because the tracker is its member and goes with
    // it.
    PressTracker _press{*this, [this] { showInteraction(); }};

    // Half transparent while pressed, and opaque again in any other state, so a cancelled press
    // leaves no trace.
    void showInteraction() { setAlpha(_press.interaction() == PressTracker::Interaction::Down ? 0.5 : 1); }
};

/// In blue: the theme's link colour is too pale for text on white.
Made<Link> link(const QString& text, const QString& url)
{
    auto label =
        make<Link>(with::text(text), with::minHeightDP(TOUCH_SIZE_DP), with::color(OrvaneColorTheme::BLUE));
    label->setTextDecoration(TextDecoration::Underline);
    // The URL is captured by value, since the parameter is only a reference and the click comes
    // long after this call.
    label->addEventListener(MouseEvent::CLICK, [url] { Service<UrlLauncher>::get().open(url); });
    return label;
}

Made<XSeperator> separator()
{
    return make<XSeperator>(with::fillWidth, with::color(OrvaneColorTheme::GREY_LIGHT));
}

Made<XVGroup> contactBlock()
{
    const QString version =
        formatText("{0} {1}", localized(FrameworkKeys::LOC_VERSION), SystemResources::ApplicationVersion());
    // The phone number is shown as it is written, but its link has no spaces: "012 345" becomes
    // "tel:012345". The web site is shown by its host name alone, while its link keeps the full
    // address.
    return make<XVGroup>(with::fillWidth)
        .holding({
            paragraph(SystemResources::ApplicationName() + ", " + version),
            space(12),
            make<LnFXLabel>(with::fillWidth, with::text(settings::MAKER_NAME),
                            with::fontWeight(FontWeight::Bold)),
            paragraph(settings::MAKER_ADDRESS),
            link(settings::MAKER_PHONE, "tel:" + QString(settings::MAKER_PHONE).remove(' ')),
            link(QUrl(settings::MAKER_WEB_SITE).host(), settings::MAKER_WEB_SITE),
        });
}

} // namespace

LegalNoticeView::LegalNoticeView() : Page(Keys::LOC_LEGAL_NOTICE, ResourceAccess::IMAGE_LOGIN_BGR)
{
    const auto entries = make<XVGroup>(with::fillWidth);
    // Held weakly, so that the click handler that captures it does not keep the link alive.
    Weak<UIComponent> firstLink;
    // The names bind by position, so they must follow the order of the members in Software; url is
    // the homepage.
    for (const auto& [name, licence, url] : USED_SOFTWARE) {
        const auto homepage = link(localized(FrameworkKeys::LOC_PROJECT_HOMEPAGE), url);
        homepage->setCustomFontSize(FontManager::SIZE_ID_SMALL);
        entries->addElement(
            make<XHGroup>(with::fillWidth, with::gapDP(8), with::verticalAlign(VerticalAlign::Middle))
                .holding({
                    paragraph(formatText("{0} ({1})", name, licence)),
                    homepage,
                }));
        entries->addElement(separator());
        // Set in the first round only; later entries find it taken.
        if (!firstLink)
            firstLink = homepage;
    }

    // The content opens below the title, possibly past the lower edge of the screen. Scrolling to
    // the first link brings the start of the list into view.
    const auto reveal = [this, firstLink] { scroller()->ensureElementIsVisible(firstLink.get()); };
    const auto software = make<LnFXDropDownContainer>(with::fillWidth, on(MouseEvent::CLICK, this, reveal));
    software->setTitle(localized(FrameworkKeys::LOC_LIBRARIES_USED));
    // The list starts folded, which leaves the contact data as the main content.
    software->setShowContent(false);
    setColumn({
        space(4),
        logo(48),
        space(4),
        contactBlock(),
        software.holding({entries}),
    });
}

} // namespace orvane
