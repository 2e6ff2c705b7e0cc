#include "app/views/MessageDetailView.h"

#include "app/ResourceAccess.h"
#include "platform/runtime/locale/Locale.h"

#include <QDateTime>

namespace orvane {
namespace {

/// Empty for a time that is unknown, or too far off to be a date.
QString formatTime(double milliseconds)
{
    constexpr double YEAR_10000 = 253'402'300'800'000;
    if (!(milliseconds > 0 && milliseconds < YEAR_10000))
        return {};
    return Locale::current().formatShort(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds)));
}

} // namespace

MessageDetailView::MessageDetailView()
    : Page(Keys::LOC_MESSAGE_DETAIL_VIEW_TITLE, ResourceAccess::IMAGE_MESSAGE_LIST_BGR)
{
    setColumn({
        make<MessageBubble>(into(_bubble), with::fillWidth, with::minHeight(toPX(72))),
        make<XLabel>(into(_creationTime), with::fillWidth, with::customFontSize(FontManager::SIZE_ID_SMALL),
                     with::style("color", OrvaneColorTheme::GREY_LIGHT)),
        make<LnFXLabel>(into(_messageText), with::fillWidth, with::color(OrvaneColorTheme::WHITE)),
    });
    _bubble->setPercentRound(4);
    _bubble->setTriangleHeightPercent(0.12);
    _bubble->textLabel().setMaxDisplayedLines(0);
}

bool MessageDetailView::doPrepare()
{
    Page::doPrepare();
    if (const auto message = data().object<TextMessage>()) {
        _bubble->setMessage(message);
        _messageText->setText(message->content().value_or(""));
        _creationTime->setText(formatTime(message->creationTime()));
    }
    _creationTime->setPresent(!_creationTime->text().isEmpty());
    return true;
}

} // namespace orvane
