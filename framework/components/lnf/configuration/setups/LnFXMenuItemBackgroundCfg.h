#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

/// For the rectangles of a menu row. An unknown mode reads the theme like the standard one.
class LnFXMenuItemBackgroundCfg : public AbstractGUICfg {
    REFLECT(LnFXMenuItemBackgroundCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    static constexpr auto MODE_STANDARD = "MODE_STANDARD";
    static constexpr auto MODE_EXPANDED = "MODE_EXPANDED";
    static constexpr auto MODE_EXPANDED_PARENT = "MODE_EXPANDED_PARENT";

    explicit LnFXMenuItemBackgroundCfg(QString mode = MODE_STANDARD);

    const QString& mode() const { return _mode; }

private:
    QString _mode;
};

} // namespace sarvint
