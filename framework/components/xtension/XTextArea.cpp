/*
 * Puts a native text field together with a background, a padded group and a host, and keeps the
 * field, the host and the colours in step. Typing arrives as the field's change event and updates
 * the length, while `setText` updates it directly and also announces the text. Colour takes one of
 * two ways: on iOS the field draws in its own text colour, and elsewhere it draws in key colours
 * that a filter replaces.
 */
#include "framework/components/xtension/XTextArea.h"

#include "framework/logic/system/SystemResources.h"

namespace sarvint {

XTextArea::XTextArea()
{
    setContent({
        make<XSimpleRect>(into(_background), with::fill, with::showBorder(false)),
        make<XHGroup>(into(_layoutGroup), with::fill, with::verticalAlign(VerticalAlign::Middle))
            .holding({
                make<XTextAreaContainer>(into(_host), with::fill),
            }),
    });

    // Must come before the minimum height, which is measured with the format that the host has at
    // that moment.
    _host->setTextFormat(
        {.size = static_cast<double>(FontManager::getNormalFontSize()), .align = TextAlign::Justify});
    _host->setMinimumHeightToTextHeight(true);
    _host->setDisplayObject(_field);

    _field->setAntiAliasType(AntiAliasType::Advanced);
    _field->setDefaultTextFormat(format());
    _field->addEventListener(Event::CHANGE, this, [this] { setTextLength(_field->length()); });
    _field->addEventListener(VALUE_COMMIT, this, [this] { dispatchEvent(VALUE_COMMIT); });
    applyColors();
}

void XTextArea::setText(const QString& text)
{
    const auto guard = keepAlive();
    // A copy, because `text` returns a reference and the former text is still needed after the
    // field has changed.
    const QString former = this->text();
    _field->setText(text);
    setTextLength(_field->length());
    if (former != this->text())
        dispatchEvent(PropertyChangeEvent("text", former, this->text(), this));
}

void XTextArea::setTextLength(int length)
{
    _textLength = length;
    dispatchEvent(TEXT_LENGTH_CHANGED);
}

void XTextArea::setColor(Rgb color)
{
    // On iOS this is the colour that shows. Elsewhere `applyColors` sets the field back to its key
    // colour, and the filter built from `_colors` brings out the wanted one.
    _field->setTextColor(color);
    _colors.setTextColor(color);
    applyColors();
}

Rgb XTextArea::color() const
{
    return SystemResources::DevInfo().isIOSDevice() ? _field->textColor() : _colors.textColor();
}

void XTextArea::applyColors()
{
    if (!SystemResources::DevInfo().isIOSDevice())
        _colors.apply(*_field);
}

void XTextArea::setEditable(bool editable)
{
    // Both settings go together, since `editable` is true only when the field is selectable and of
    // the input type.
    _field->setSelectable(editable);
    _field->setType(editable ? TextFieldType::Input : TextFieldType::Dynamic);
}

bool XTextArea::enabled() const
{
    // One of the four is enough, so a field made read-only with `setEditable(false)` still counts
    // as enabled while it takes the mouse or the tab key.
    return XGroup::enabled()
           && (editable() || _field->mouseEnabled() || _field->tabEnabled() || _field->needsSoftKeyboard());
}

void XTextArea::setEnabled(bool enabled)
{
    const auto guard = keepAlive();
    XGroup::setEnabled(enabled);
    setEditable(enabled);
    _field->setMouseEnabled(enabled);
    _field->setTabEnabled(enabled);
    _field->setNeedsSoftKeyboard(enabled);
}

void XTextArea::setFocus()
{
    if (!editable())
        return;
    callLater([this] { _host->focusField(); });
}

} // namespace sarvint
