/*
 * Makes the headings, inputs, buttons and labelled rows of the forms, so that their sizes and
 * colours are set in one place. A FormRow puts a label over an input from textInput and shows the
 * result of a check in the label's colour. The checks themselves are left to the caller, who
 * passes the verdict to markValid.
 */
#include "app/components/Form.h"

#include "app/OrvaneColorTheme.h"
#include "app/ResourceAccess.h"
#include "app/Texts.h"
#include "app/components/OrvaneTextInputSkin.h"
#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/XImage.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace orvane {
namespace {

constexpr Rgb DESTRUCTIVE_COLOR = 0xB3261E;

} // namespace

Made<XLabel> heading(const char* key)
{
    return make<XLabel>(
        with::fillWidth, with::text(localized(key)), with::customFontSize(FontManager::SIZE_ID_LARGE),
        with::style("fontWeight", FontWeight::Bold), with::style("color", OrvaneColorTheme::BLUE));
}

// Takes finished text, unlike heading, which looks its key up; a caller with a key has to localize
// it first.
Made<XLabel> paragraph(const QString& text)
{
    return make<XLabel>(with::fillWidth, with::text(text), with::style("fontSize", toPX(16)),
                        with::style("color", ColorProvider::getColor(OrvaneColorTheme::LABEL_TEXT_COLOR)));
}

Made<UIComponent> space(int dp)
{
    return make<UIComponent>(with::height(toPX(dp)));
}

Made<UIComponent> logo(int dp)
{
    return {make<XImage>(with::fillWidth, with::heightDP(dp), with::source(ResourceAccess::IMAGE_LOGO),
                         with::horizontalAlign(HorizontalAlign::Left))};
}

Made<TextInput> textInput(SoftKeyboardType keyboard)
{
    auto input = make<TextInput>(with::fillWidth, with::height(toPX(TOUCH_SIZE_DP)));
    input->setSkinClass<OrvaneTextInputSkin>();
    input->setSoftKeyboardType(keyboard);
    return input;
}

Made<LnFXTextButton> button(Emphasis emphasis, const char* key)
{
    auto made = make<LnFXTextButton>(with::fillWidth, with::label(localized(key)));
    // A primary button keeps the colours it was made with. The other two are white with a border
    // and text in one ink, so they stand back behind it.
    if (emphasis != Emphasis::Primary) {
        const Rgb ink = emphasis == Emphasis::Destructive ? DESTRUCTIVE_COLOR : OrvaneColorTheme::BLUE;
        made->setColor(ink);
        made->setBorderColor(ink);
        made->setShowBorder(true);
        made->setBackgroundColor(OrvaneColorTheme::WHITE);
    }
    return made;
}

void submitOnEnter(TextInput& input, LnFXTextButton& button)
{
    // The lambda holds the button by reference and must not run after the button is gone; the
    // button is also given as the listener's owner.
    input.addEventListener(TextInput::ENTER, &button, [&button] {
        // The click made here reaches the same listeners as a tap, so one handler serves both ways
        // of sending.
        if (button.enabled())
            button.dispatchEvent(MouseEvent(MouseEvent::CLICK));
    });
}

// The label is filled in through into while the content is built, whereas the input exists before
// the body runs and can be set up first.
FormRow::FormRow(const char* labelKey, Kind kind)
    : _input(textInput(kind == Kind::Email ? SoftKeyboardType::Email : SoftKeyboardType::Default))
{
    setPercentWidth(100);
    setGapDP(4);
    _input->setDisplayAsPassword(kind == Kind::Password);
    setContent({
        make<LnFXLabel>(into(_label), with::fillWidth, with::text(localized(labelKey)),
                        with::customFontSize(FontManager::SIZE_ID_SMALL), with::fontWeight(FontWeight::Bold)),
        _input,
    });
}

// The trimmed text is written back, so the user sees what is used: " Anna " turns into "Anna" in
// the input too.
QString FormRow::trim()
{
    setText(text().trimmed());
    return text();
}

// The row does not check itself again when its text changes, so the colour stands until the next
// call. A row that was never checked keeps the colour its label came with.
bool FormRow::markValid(bool valid)
{
    _label->setColor(valid ? VALID_COLOR : INVALID_COLOR);
    return valid;
}

std::shared_ptr<FormRow> formRow(const char* labelKey, FormRow::Kind kind)
{
    return std::make_shared<FormRow>(labelKey, kind);
}

} // namespace orvane
