/*
 * Keeps the label part in step with the label text and turns the press state into a skin state.
 * The text goes to the part both when it changes and when the part arrives, so the order does not
 * matter.
 */
#include "platform/ui/controls/ButtonBase.h"

#include "platform/ui/controls/Label.h"

namespace platform {
namespace {

constexpr ListenerOptions FIRST{.priority = std::numeric_limits<int>::max()};

} // namespace

ButtonBase::ButtonBase()
{
    addEventListener(MouseEvent::CLICK, this, &ButtonBase::clicked, FIRST);
}

void ButtonBase::setLabel(const QString& label)
{
    const auto guard = keepAlive();
    if (changeProperty("label", _label, label))
        showLabel();
}

void ButtonBase::showLabel()
{
    if (auto* display = skinPart<Label>("labelDisplay"))
        display->setText(_label);
}

void ButtonBase::partAdded(std::string_view name, UIComponent&)
{
    if (name == "labelDisplay")
        showLabel();
}

std::string_view ButtonBase::currentSkinState() const
{
    // Indexed by the value of interaction(), so the names must stay in the order of that enum.
    constexpr std::array STATES{"up", "over", "down", "disabled"};
    return STATES[std::size_t(interaction())];
}

} // namespace platform
