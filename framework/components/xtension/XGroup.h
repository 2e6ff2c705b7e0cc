#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/containers/Group.h"

namespace sarvint {

class ICardVisualElement {
    REFLECT_INTERFACE(ICardVisualElement, "de.sarvint.components.xtension")
public:
    virtual ~ICardVisualElement() = default;

    virtual std::optional<QString> cardId() const = 0;
    virtual void setCardId(std::optional<QString> id) = 0;
};

/// What the three groups add to the platform's.
template<class Base>
class CardGroup : public GeometryDP<Base>, public ICardVisualElement {
public:
    std::optional<QString> cardId() const override { return _cardId; }
    void setCardId(std::optional<QString> id) override { _cardId = std::move(id); }

    /// While this is off the group paints no background and ignores its own styles. It takes effect with the
    /// next redraw, and does not ask for one.
    bool showBackground() const { return _showBackground; }
    void setShowBackground(bool show) { _showBackground = show; }

protected:
    QColor backgroundFill() const override { return _showBackground ? Base::backgroundFill() : QColor(); }
    void styleChanged(StyleName name) override
    {
        if (_showBackground)
            Base::styleChanged(name);
    }

private:
    std::optional<QString> _cardId;
    bool _showBackground = false;
};

class XGroup : public CardGroup<Group> {
    REFLECT(XGroup, "de.sarvint.components.xtension", Group, ICardVisualElement)
};

/// Bindable: "widthDP".
class XHGroup : public PaddingDP<CardGroup<HGroup>> {
    REFLECT(XHGroup, "de.sarvint.components.xtension", HGroup, ICardVisualElement)
protected:
    void sizeChanged(QSizeF former) override;
};

class XVGroup : public PaddingDP<CardGroup<VGroup>> {
    REFLECT(XVGroup, "de.sarvint.components.xtension", VGroup, ICardVisualElement)
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(showBackground, setShowBackground)
}
