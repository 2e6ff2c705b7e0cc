#include "platform/ui/text/SoftKeyboard.h"

#include "platform/ui/display/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace platform {

SoftKeyboard::SoftKeyboard()
{
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged,
                     [this] { guarded([this] { setShown(QGuiApplication::inputMethod()->isVisible()); }); });
}

SoftKeyboard& SoftKeyboard::instance()
{
    static auto& keyboard = *new SoftKeyboard;
    return keyboard;
}

void SoftKeyboard::request()
{
    _requested = true;
    QGuiApplication::inputMethod()->show();
}

void SoftKeyboard::dismiss()
{
    if (std::exchange(_requested, false))
        QGuiApplication::inputMethod()->hide();
}

void SoftKeyboard::setShown(bool shown)
{
    Stage* stage = Stage::current();
    if (std::exchange(_shown, shown) == shown || !stage)
        return;
    _requested = shown;
    if (DisplayObject* focus = stage->focusManager().focus(); shown || (focus && focus->embedsEditor()))
        _client = focus;
    DisplayObject& target = _client && _client->stage() ? *_client.get() : *stage;
    target.dispatchEvent(SoftKeyboardEvent(shown ? SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE
                                                 : SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE));
}

} // namespace platform
