#pragma once

#include "framework/logic/basics/enums/Enum.h"

namespace sarvint {

/// An enumeration whose values can be shown.
class EnumForGUI : public Enum {
    REFLECT(EnumForGUI, "de.sarvint.logic.basics", Enum)

public:
    /// Shows the picture for a missing image.
    static constexpr auto NO_ICON = "";

    explicit EnumForGUI(const char* name, const QString& icon = NO_ICON, QString textKey = {}, Rgb color = 0,
                        int ordinal = NO_ORDINAL);

    const QString& icon() const { return _icon; }
    Rgb color() const { return _color; }
    /// The text in the current language, or else its key.
    QString getText(bool localized) const;

private:
    QString _icon;
    QString _textKey;
    Rgb _color;
};

} // namespace sarvint
