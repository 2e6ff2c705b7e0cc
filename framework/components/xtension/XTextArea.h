/*
 * Presents a native text field, its background and the space around it as one control. Most of the
 * interface passes straight through to the part concerned, so those values have no second copy
 * here. The text format is the exception: the host keeps the copy that the getters read, and
 * `reformat` carries a change to the host and the field together. Colours go through `_colors`,
 * and the length is stored here so that it can be announced. Focus is left to the host, which can
 * wait until the field has its size.
 */
#pragma once

#include "framework/components/xtension/XSimpleRect.h"
#include "framework/components/xtension/XTextAreaContainer.h"
#include "framework/components/xtension/XTextFieldColor.h"
#include "platform/ui/text/TextField.h"

namespace sarvint {

/// The native text field as a control, over a background rectangle. Bindable: "text".
class XTextArea : public XGroup {
    REFLECT(XTextArea, "de.sarvint.components.xtension", XGroup)
public:
    static constexpr EventType<Event> TEXT_LENGTH_CHANGED{"textLengthChanged"};
    static constexpr auto VALUE_COMMIT = TextField::VALUE_COMMIT;

    XTextArea();

    const QString& text() const { return _field->text(); }
    // Announces the length on every call, but "text" only when the field's text differs
    // afterwards. The comparison uses what the field holds, not the argument.
    void setText(const QString& text);
    int textLength() const { return _textLength; }
    // Records and announces a length without touching the text, and does so even when the number
    // is the same.
    void setTextLength(int length);

    /// The colour that the text shows in.
    Rgb color() const;
    /// Except on iOS, a filter gives the text its colour, and this reads the red that it starts from.
    Rgb textColor() const { return _field->textColor(); }
    // Also keeps the colour in `_colors`, where `color` finds it except on iOS.
    virtual void setColor(Rgb color);
    /// Past the filter.
    void setTextColor(Rgb color) { _field->setTextColor(color); }

    // Reads the field itself, so a change made through `textField` counts as well.
    bool editable() const { return _field->selectable() && _field->type() == TextFieldType::Input; }
    virtual void setEditable(bool editable);
    bool enabled() const override;
    /// Also sets `editable`.
    void setEnabled(bool enabled) override;
    /// In the next frame, and only when editable.
    void setFocus() override;

    // The format of the text, also of a text that is set later.

    int fontSize() const { return static_cast<int>(format().size); }
    // Starts from the font size already cut to whole pixels.
    int fontSizeDP() const { return toDP(fontSize()); }
    TextAlign textAlign() const { return format().align; }
    const QString& font() const { return format().font; }
    bool bold() const { return format().bold; }
    bool underline() const { return format().underline; }
    bool italic() const { return format().italic; }
    double blockIndent() const { return format().blockIndent; }
    void setFontSize(int size) { reformat(&TextFormat::size, size); }
    // `setFontSize` takes an int, so a fraction of a pixel left by the conversion is dropped.
    void setFontSizeDP(double dp) { setFontSize(toPX(dp)); }
    // The id is looked up once and not kept, so only the resulting size is remembered.
    void setCustomFontSize(const QString& sizeId) { setFontSize(FontManager::getFontSizeForId(sizeId)); }
    void setTextAlign(TextAlign align) { reformat(&TextFormat::align, align); }
    void setFont(const QString& font) { reformat(&TextFormat::font, font); }
    void setBold(bool bold) { reformat(&TextFormat::bold, bold); }
    void setUnderline(bool underline) { reformat(&TextFormat::underline, underline); }
    void setItalic(bool italic) { reformat(&TextFormat::italic, italic); }
    void setBlockIndent(double indent) { reformat(&TextFormat::blockIndent, indent); }

    // The field's

    const std::shared_ptr<TextField>& textField() const { return _field; }
    // Adds the field's gutters to the height of the text, as the host does when it works out its
    // minimum height.
    double currentTextHeight() const { return _field->textHeight() + TextField::GUTTERS; }
    int numLines() const { return _field->numLines(); }
    bool wordWrap() const { return _field->wordWrap(); }
    bool multiline() const { return _field->multiline(); }
    TextFieldAutoSize autoSize() const { return _field->autoSize(); }
    AntiAliasType antiAliasType() const { return _field->antiAliasType(); }
    bool displayAsPassword() const { return _field->displayAsPassword(); }
    virtual void setWordWrap(bool wrap) { _field->setWordWrap(wrap); }
    virtual void setMultiline(bool multiline) { _field->setMultiline(multiline); }
    virtual void setAutoSize(TextFieldAutoSize mode) { _field->setAutoSize(mode); }
    void setAntiAliasType(AntiAliasType type) { _field->setAntiAliasType(type); }
    void setDisplayAsPassword(bool masked) { _field->setDisplayAsPassword(masked); }

    // The background's

    Rgb backgroundColor() const { return _background->bgrColor(); }
    Rgb contentBackgroundColor() const { return backgroundColor(); }
    bool drawBackground() const { return _background->visible(); }
    Rgb borderColor() const { return _background->borderColor(); }
    bool showBorder() const { return _background->showBorder(); }
    double borderWeight() const { return _background->borderWeight(); }
    virtual void setBackgroundColor(Rgb color) { _background->setBgrColor(color); }
    // Another name for the same colour. It goes through the virtual setter, so an override of that
    // one covers both.
    void setContentBackgroundColor(Rgb color) { setBackgroundColor(color); }
    // Hides the whole rectangle, and with it the border, whatever `showBorder` says.
    void setDrawBackground(bool draw) { _background->setVisible(draw); }
    virtual void setBorderColor(Rgb color) { _background->setBorderColor(color); }
    virtual void setShowBorder(bool show) { _background->setShowBorder(show); }
    // In pixels, as the rectangle stores it.
    void setBorderWeight(double weight) { _background->setBorderWeight(weight); }

    // The room around the field

    int paddingTopDP() const { return _layoutGroup->paddingTopDP(); }
    int paddingBottomDP() const { return _layoutGroup->paddingBottomDP(); }
    int paddingLeftDP() const { return _layoutGroup->paddingLeftDP(); }
    int paddingRightDP() const { return _layoutGroup->paddingRightDP(); }
    int gapDP() const { return _layoutGroup->gapDP(); }
    virtual void setPaddingTopDP(double dp) { _layoutGroup->setPaddingTopDP(dp); }
    virtual void setPaddingBottomDP(double dp) { _layoutGroup->setPaddingBottomDP(dp); }
    virtual void setPaddingLeftDP(double dp) { _layoutGroup->setPaddingLeftDP(dp); }
    virtual void setPaddingRightDP(double dp) { _layoutGroup->setPaddingRightDP(dp); }
    void setGapDP(int dp) { _layoutGroup->setGapDP(dp); }

    /// Whether leaving the stage takes the field out of the box for good, as `destroy` does.
    virtual bool autoDestroy() const { return _host->autoDestroy(); }
    virtual void setAutoDestroy(bool autoDestroy) { _host->setAutoDestroy(autoDestroy); }
    // Once the host's base class has accepted the call, the host also stops listening for the
    // application's resizes and the soft keyboard.
    void destroy() { _host->doDeinitialize(); }

private:
    // A format set directly on the field does not show in the getters, and the next `reformat`
    // writes over it with the host's copy.
    const TextFormat& format() const { return _host->textFormat(); }
    // `std::type_identity_t` leaves the member pointer alone to decide `T`. Without it, the int
    // from `setFontSize` and the double of `TextFormat::size` would give two answers and not
    // compile.
    template<class T>
    void reformat(T TextFormat::*property, const std::type_identity_t<T>& value)
    {
        // One property is changed in a copy of the whole format, so the others keep their values.
        // The host needs the result for the getters and for measuring, and the field needs it
        // twice: as the default for later text and for the text that is already there.
        TextFormat changed = format();
        changed.*property = value;
        _host->setTextFormat(changed);
        _field->setDefaultTextFormat(changed);
        _field->setTextFormat(changed);
    }
    void applyColors();

    // Made before the constructor's body runs, which hands it to the host and adds listeners to
    // it. The three parts below are filled in by the `setContent` call there.
    std::shared_ptr<TextField> _field = std::make_shared<TextField>();
    std::shared_ptr<XSimpleRect> _background;
    std::shared_ptr<XHGroup> _layoutGroup;
    std::shared_ptr<XTextAreaContainer> _host;
    XTextFieldColor _colors;
    // The length last given to `setTextLength`, not a live count from the field.
    int _textLength = 0;
};

} // namespace sarvint
