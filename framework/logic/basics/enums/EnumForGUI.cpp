#include "framework/logic/basics/enums/EnumForGUI.h"

#include "framework/configuration/ResourceAccess.h"
#include "framework/configuration/localization/LocalizationManager.h"

namespace sarvint {

EnumForGUI::EnumForGUI(const char* name, const QString& icon, QString textKey, Rgb color, int ordinal)
    : Enum(name, ordinal),
      _icon(icon.isEmpty() ? ResourceAccess::IMAGE_MISSING : icon),
      _textKey(std::move(textKey)),
      _color(color)
{
}

QString EnumForGUI::getText(bool localized) const
{
    return localized ? LocalizationManager::getInstance().getString(_textKey) : _textKey;
}

} // namespace sarvint
