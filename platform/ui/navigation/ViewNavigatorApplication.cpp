#include "platform/ui/navigation/ViewNavigatorApplication.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/core/Build.h"

namespace platform {
namespace {

constexpr ListenerOptions BEFORE_ALL{.priority = std::numeric_limits<int>::max()};
constexpr ListenerOptions AFTER_ALL{.priority = std::numeric_limits<int>::min()};

} // namespace

ViewNavigatorApplication::ViewNavigatorApplication()
{
    auto& runtime = Runtime::instance();
    runtime.addEventListener(KeyboardEvent::KEY_DOWN, this, &ViewNavigatorApplication::prepareForKey,
                             BEFORE_ALL);
    runtime.addEventListener(KeyboardEvent::KEY_DOWN, this, &ViewNavigatorApplication::takeUnusedKey,
                             AFTER_ALL);
}

void ViewNavigatorApplication::setFirstViewClass(const Type& view)
{
    _firstViewClass = &view;
    if (_navigator)
        _navigator->setFirstView(&view);
}

void ViewNavigatorApplication::createChildren()
{
    _navigator = std::make_shared<ViewNavigator>(_actionBar);
    _navigator->setFirstView(_firstViewClass);
    with::fill(*_navigator);
    addElementAt(_navigator, 0);
}

void ViewNavigatorApplication::prepareForKey(KeyboardEvent& event)
{
    if (event.key() != Qt::Key_Back && event.key() != Qt::Key_Menu)
        return;
    if (event.isDefaultPrevented())
        event.consume();
    else if (_navigator)
        _navigator->finishViewChange(); // a quick second press is meant for the screen that is arriving
}

void ViewNavigatorApplication::takeUnusedKey(KeyboardEvent& event)
{
    if (!_navigator || event.isDefaultPrevented())
        return;
    if (event.key() == Qt::Key_Menu) {
        event.consume();
        _navigator->pressMenuKey();
    } else if (event.key() == Qt::Key_Back && _navigator->length() > 1) {
        event.consume();
        _navigator->pressBackKey();
    }
}

} // namespace platform
