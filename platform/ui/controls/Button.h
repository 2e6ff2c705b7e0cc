#pragma once

#include "platform/ui/controls/ButtonBase.h"

#include <QMarginsF>

namespace platform {

class Image;
class Label;

/// A button's icon (its style "icon") before its label, on a plate in the "chromeColor". A skin that draws
/// and arranges its own overrides `createChildren`.
class ButtonSkin : public Skin {
    REFLECT(ButtonSkin, "platform.ui", Skin)
public:
    ButtonSkin();

    /// Between the icon and the label.
    double gap() const;

protected:
    /// Around the icon and the label. For a subclass's constructor.
    void setIconGroupPadding(const QMarginsF& padding) { _iconGroupPadding = padding; }

    void createChildren() override;
    void styleChanged(StyleName name) override;
    void stateChanged() override { invalidateDisplayList(); }
    void updateDisplayList(QSizeF size) override;

private:
    QMarginsF _iconGroupPadding;
    /// Null in a skin with an arrangement of its own.
    std::shared_ptr<Image> _icon;
};

/// Skin parts: "iconDisplay" and "labelDisplay", both optional.
class Button : public ButtonBase {
    REFLECT(Button, "platform.ui", ButtonBase)
protected:
    const Type& defaultSkinClass() const override { return typeOf<ButtonSkin>(); }
};

} // namespace platform
