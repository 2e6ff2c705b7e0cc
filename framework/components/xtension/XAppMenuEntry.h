#pragma once

#include "framework/components/xtension/Composite.h"
#include "framework/components/xtension/XImage.h"
#include "framework/components/xtension/XLabel.h"
#include "framework/components/xtension/XSimpleRect.h"
#include "platform/ui/controls/PressTracker.h"

namespace sarvint {

/// An icon and a text in an XAppMenu. Like a button it sends MouseEvent::CLICK for a tap, Space or Enter.
///
/// Bindable: "imageSource", "color", "disabledColor", "customFontSize".
class XAppMenuEntry : public Composite<XGroup> {
    REFLECT(XAppMenuEntry, "de.sarvint.components.xtension", XGroup)
public:
    XAppMenuEntry();

    XLabel& entryText() const { return *_entryText; }
    XImage& iconImage() const { return *_iconImage; }

    const QString& text() const { return _entryText->text(); }
    void setText(const QString& text) { _entryText->setText(text); }
    const std::optional<QString>& imageSource() const { return _imageSource; }
    void setImageSource(std::optional<QString> source)
    {
        change("imageSource", _imageSource, std::move(source));
    }
    /// Of the text and of the highlight under the finger. The icon keeps its own colours.
    Rgb color() const { return _color; }
    void setColor(Rgb color) { change("color", _color, color); }
    /// Of the text and of the icon.
    Rgb disabledColor() const { return _disabledColor; }
    void setDisabledColor(Rgb color) { change("disabledColor", _disabledColor, color); }
    const QString& customFontSize() const { return _customFontSize; }
    void setCustomFontSize(const QString& sizeId) { change("customFontSize", _customFontSize, sizeId); }
    bool glowEnabled() const { return _glowEnabled; }
    void setGlowEnabled(bool enabled) { _glowEnabled = enabled; }

protected:
    void commitProperties() override;

private:
    void showGlow(bool show);

    std::shared_ptr<XSimpleRect> _highlight;
    std::shared_ptr<XLabel> _entryText;
    std::shared_ptr<XImage> _iconImage;
    std::optional<QString> _imageSource;
    Rgb _color = 0x000000;
    Rgb _disabledColor = 0xAAB3B3;
    QString _customFontSize = FontManager::SIZE_ID_NORMAL;
    bool _glowEnabled = false;
    PressTracker _press{*this, [this] { invalidateProperties(); }};
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(imageSource, setImageSource)
BUILD_PROPERTY(disabledColor, setDisabledColor)
} // namespace platform::with
