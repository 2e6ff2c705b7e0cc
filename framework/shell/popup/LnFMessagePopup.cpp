#include "framework/shell/popup/LnFMessagePopup.h"

#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/xtension/XImage.h"
#include "framework/configuration/ResourceAccess.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/shell/management/PopupManager.h"
#include "platform/ui/containers/Scroller.h"

namespace sarvint {
namespace {

using Theme = BasicsColorTheme;

constexpr double PERCENT_WIDTH = 90;
constexpr double MAX_WIDTH_DP = 520;
constexpr double PADDING_DP = 16;
constexpr double RADIUS_DP = 6;
/// Of 255 steps of brightness.
constexpr int READABLE_CONTRAST = 100;

/// The background that the foreground can be read on. A theme picks its colours one by one, and some clash.
Rgb backgroundFor(Rgb foreground, Rgb wanted, Rgb fallback)
{
    return std::abs(qGray(foreground) - qGray(wanted)) >= READABLE_CONTRAST ? wanted : fallback;
}

auto plate(const char* backgroundAlpha, const char* borderColor, const char* borderAlpha)
{
    return [=](LnFXSimpleRect& rect) {
        with::fill(rect);
        rect.setBgrAlpha(ColorProvider::getAlpha(backgroundAlpha));
        rect.setBorderColor(ColorProvider::getColor(borderColor));
        rect.setBorderAlpha(ColorProvider::getAlpha(borderAlpha));
        rect.setBorderWeightDP(1);
        rect.setShowBorder(true);
        rect.setRadiusDP(RADIUS_DP);
    };
}

void place(const std::shared_ptr<UIComponent>& part, Group& group, int index, bool present)
{
    part->setVisible(present);
    if (!present)
        group.removeElement(part.get());
    else if (group.elementIndex(part.get()) != index)
        group.addElementAt(part, index);
}

} // namespace

const ConfigurationKeys& LnFMessagePopup::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_LABEL_TEXT_COLOR,
             [](LnFMessagePopup& popup, Rgb color) { popup.setLabelTextColor(color); }},
            {CFG_KEY_HEADER_TEXT_COLOR,
             [](LnFMessagePopup& popup, Rgb color) { popup.setHeaderTextColor(color); }},
        },
    };
    return keys;
}

LnFMessagePopup::LnFMessagePopup() : LnFXGroup(CFG_KEYS())
{
    setPercentWidth(PERCENT_WIDTH);
    LnFXGroup::setContent({
        make<XGroup>(into(_popupContent), with::fill)
            .holding({
                make<LnFXSimpleRect>(into(_bgrRect),
                                     plate(Theme::POPUP_BACKGROUND_ALPHA, Theme::POPUP_BORDER_COLOR,
                                           Theme::POPUP_BORDER_ALPHA),
                                     with::bgrColor(ColorProvider::getColor(Theme::POPUP_BACKGROUND_COLOR))),
                make<XVGroup>(into(_foregroundGroup), with::fill)
                    .holding({
                        makeTitleRow(),
                        makeMessageRow(),
                        make<XVGroup>(into(_pluginGroup), with::fillWidth, with::gapDP(PADDING_DP)),
                        makeCloseRow(),
                    }),
            }),
    });
    setHeaderTextColor(ColorProvider::getColor(Theme::POPUP_HEADER_TEXT_COLOR));
    setLabelTextColor(ColorProvider::getColor(Theme::POPUP_MESSAGE_TEXT_COLOR));
    setMessageText(_messageType->getText(true));
    _iconImage->setSource(_messageType->icon());
}

std::shared_ptr<UIComponent> LnFMessagePopup::makeTitleRow()
{
    const auto header =
        make<XGroup>(with::fillWidth)
            .holding({
                make<LnFXSimpleRect>(into(_bgrHeaderRect), plate(Theme::POPUP_HEADER_BACKGROUND_ALPHA,
                                                                 Theme::POPUP_HEADER_BORDER_COLOR,
                                                                 Theme::POPUP_HEADER_BORDER_ALPHA)),
                make<XImage>(into(_headerImage), with::source(ResourceAccess::IMAGE_DISC), with::widthDP(32),
                             with::heightDP(32), with::leftDP(PADDING_DP), with::verticalCenter(0)),
                make<XImage>(into(_iconImage), with::widthDP(24), with::heightDP(24),
                             with::leftDP(PADDING_DP + 4), with::verticalCenter(0)),
                make<LnFXLabel>(into(_titleLabel), with::leftDP(PADDING_DP + 44), with::rightDP(PADDING_DP),
                                with::topDP(14), with::bottomDP(14),
                                with::customFontSize(FontManager::SIZE_ID_LARGE),
                                with::fontWeight(FontWeight::Bold), with::maxDisplayedLines(2)),
            });
    _bgrHeaderRect->setBottomLeftRadiusDP(0);
    _bgrHeaderRect->setBottomRightRadiusDP(0);
    return make<XHGroup>(into(_titleGroup), with::fillWidth).holding({header});
}

std::shared_ptr<UIComponent> LnFMessagePopup::makeMessageRow()
{
    const auto page = make<XVGroup>(with::paddingDP(PADDING_DP), with::paddingBottomDP(0))
                          .holding({
                              make<XLabel>(into(_messageLabel), with::fillWidth),
                          });
    const auto scroller = make<Scroller>(with::fill, with::viewport(page),
                                         with::style("horizontalScrollPolicy", ScrollPolicy::Off));

    // Tab stops at a message that does not fit, so that the arrow keys can scroll it.
    const auto updateTabStop = [&scroller = *scroller] {
        scroller.setTabEnabled(scroller.viewport()->contentHeight() > scroller.height());
    };
    page->bindProperty("contentHeight", scroller.get(), updateTabStop);
    scroller->addEventListener(RESIZE, updateTabStop);

    return make<XHGroup>(into(_messageGroup), with::fill, with::paddingBottomDP(PADDING_DP))
        .holding({scroller});
}

std::shared_ptr<UIComponent> LnFMessagePopup::makeCloseRow()
{
    return make<XHGroup>(into(_closeRow), with::fillWidth, with::paddingDP(PADDING_DP), with::paddingTopDP(0),
                         with::horizontalAlign(HorizontalAlign::Right))
        .holding({
            make<LnFXTextButton>(into(_closeButton), with::label(localized(LocalizationKeys::LOC_OK)),
                                 with::minWidth(toPX(96)), with::minHeight(toPX(44)),
                                 on(MouseEvent::CLICK, this, &LnFMessagePopup::onCloseTap)),
        });
}

void LnFMessagePopup::setTitleText(const QString& text)
{
    _titleLabel->setText(text);
    changeProperty("titleText", _titleText, text);
}

void LnFMessagePopup::setMessageText(const QString& text)
{
    _messageLabel->setText(text);
    changeProperty("messageText", _messageText, text);
}

void LnFMessagePopup::setMessageType(PopupMessageType::Ref kind)
{
    const bool transparent = kind == PopupMessageType::TRANSPARENT;
    const bool titled = !transparent && kind != PopupMessageType::EMPTY;
    place(_bgrRect, *_popupContent, 0, !transparent);
    place(_titleGroup, *_foregroundGroup, 0, titled);
    place(_messageGroup, *_foregroundGroup, 1, titled);
    _titleGroup->setEnabled(titled);
    _messageGroup->setEnabled(titled);

    const auto percentHeight = transparent ? std::optional(100.0) : std::nullopt;
    setPercentWidth(transparent ? 100 : PERCENT_WIDTH);
    setMaxWidth(transparent ? std::numeric_limits<double>::infinity() : toPX(MAX_WIDTH_DP));
    setPercentHeight(percentHeight);
    _pluginGroup->setPercentHeight(percentHeight);
    invalidateProperties();
    if (titled)
        showKind(kind);
}

void LnFMessagePopup::showKind(PopupMessageType::Ref kind)
{
    _iconImage->setSource(kind->icon());
    _iconImage->setColor(kind->color());
    _headerImage->setColor(backgroundFor(kind->color(), Theme::WHITE, Theme::DARKER_GREY));
    setTitleText(kind->getText(true));
    changeProperty("messageType", _messageType, kind);
}

void LnFMessagePopup::setTextZoomable(bool zoomable)
{
    changeProperty("textZoomable", _textZoomable, zoomable);
    invalidateProperties();
}

void LnFMessagePopup::setTextSize(int size)
{
    changeProperty("textSize", _textSize, size);
    invalidateProperties();
}

void LnFMessagePopup::setHeaderTextColor(Rgb color)
{
    _titleLabel->setColor(color);
    _bgrHeaderRect->setBgrColor(backgroundFor(color,
                                              ColorProvider::getColor(Theme::POPUP_HEADER_BACKGROUND_COLOR),
                                              ColorProvider::getColor(Theme::POPUP_BACKGROUND_COLOR)));
}

void LnFMessagePopup::setLabelTextColor(Rgb color)
{
    _messageLabel->setStyle("color", color);
}

void LnFMessagePopup::addPlugin(const std::shared_ptr<PopupPlugin>& plugin)
{
    _pluginGroup->addElement(std::dynamic_pointer_cast<UIComponent>(plugin));
    invalidateProperties();
}

void LnFMessagePopup::removePlugin(PopupPlugin& plugin)
{
    _pluginGroup->removeElement(dynamic_cast<UIComponent*>(&plugin));
    invalidateProperties();
}

void LnFMessagePopup::setContent(Elements content)
{
    if (content != Elements{_popupContent})
        _pluginGroup->setContent(std::move(content));
    invalidateProperties();
}

bool LnFMessagePopup::allowCloseOnBack() const
{
    return std::ranges::all_of(_pluginGroup->children(), [](const auto& element) {
        const auto* plugin = dynamic_cast<PopupPlugin*>(element.get());
        return plugin && plugin->allowCloseOnBack();
    });
}

void LnFMessagePopup::closePopup()
{
    PopupManager::instance().closeCurrentPopup();
}

void LnFMessagePopup::onCloseTap(MouseEvent& tap)
{
    tap.consume();
    closePopup();
}

void LnFMessagePopup::commitProperties()
{
    LnFXGroup::commitProperties();
    const bool titled = _titleGroup->visible();
    const bool onlyMessage = titled && _pluginGroup->numElements() == 0;
    _closeRow->setPresent(onlyMessage);
    _pluginGroup->setPresent(!onlyMessage);
    _pluginGroup->setPaddingDP(_bgrRect->visible() ? PADDING_DP : 0);
    if (titled)
        _pluginGroup->setPaddingTop(0);
    _messageLabel->setStyle("fontSize", _textZoomable ? _textSize : FontManager::getNormalFontSize());
    limitHeight();
}

void LnFMessagePopup::enteredStage()
{
    parent()->addEventListener(RESIZE, this, &LnFMessagePopup::limitHeight);
    LnFXGroup::enteredStage();
}

void LnFMessagePopup::limitHeight()
{
    if (parent())
        setMaxHeight(parent()->height() - (_bgrRect->visible() ? toPX(PADDING_DP) : 0));
}

} // namespace sarvint
