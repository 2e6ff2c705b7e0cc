/*
 * Composes a check box from a bordered rectangle, two lines that form the mark, and a label. The
 * constructor builds the parts once, and commitProperties later copies the host's colours and the
 * current state onto them. Property changes of the host and state changes both only invalidate, so
 * commitProperties is the one place that decides the look after construction.
 */
#include "framework/components/lnf/skins/LnFCheckBoxSkin.h"

#include "framework/components/lnf/LnFXCheckBox.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/skins/SkinSupport.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XSimpleRect.h"
#include "framework/components/xtension/XSolidColorStroke.h"
#include "platform/ui/primitives/Shapes.h"

namespace sarvint {
namespace {

/// Room for the focus mark.
constexpr int MARGIN_DP = 6;
// The label begins at 6 + 26 + 10 = 42 dp from the left: margin, box and gap.
constexpr int BOX_DP = 26;
constexpr int GAP_DP = 10;

// The box and both lines of the mark are placed through this function, so they stay aligned when a
// size changes.
void overTheBox(UIComponent& part)
{
    part.setLeft(toPX(MARGIN_DP));
    part.setVerticalCenter(0);
    part.setWidth(toPX(BOX_DP));
    part.setHeight(toPX(BOX_DP));
}

auto checkLine(QPointF from, QPointF to)
{
    // Captures by copy, because the returned function runs after the parameters are gone. Each
    // line gets a stroke of its own, which is why commitProperties colours them one by one.
    return [=](Line& line) {
        overTheBox(line);
        line.setEnds({from, to});
        line.setStroke(std::make_shared<XSolidColorStroke>(StrokeStyle{.weight = 3}));
    };
}

} // namespace

LnFCheckBoxSkin::LnFCheckBoxSkin()
{
    // The end of the first line and the start of the second, so that the two strokes meet.
    constexpr QPointF KNEE(0.42, 0.71);
    setMinWidth(toPX(TOUCH_SIZE_DP));
    setMinHeight(toPX(TOUCH_SIZE_DP));
    setContent({
        make<XGroup>(into(_content), with::fill)
            .holding({
                make<XSimpleRect>(into(_invisibleHitBox), with::fill, with::bgrAlpha(0)),
                make<XSimpleRect>(into(_selector), &overTheBox, with::showBorder(true), with::radiusDP(3)),
                make<Line>(into(_checkLines[0]), checkLine({0.23, 0.52}, KNEE)),
                make<Line>(into(_checkLines[1]), checkLine(KNEE, {0.78, 0.3})),
                make<LnFXLabel>(into(_label), asPart(this, "labelDisplay"), with::verticalCenter(0),
                                with::leftDP(MARGIN_DP + BOX_DP + GAP_DP), with::rightDP(MARGIN_DP)),
            }),
    });
    // The host is looked up at each report, since none is attached yet while the constructor runs.
    reportTruncation(*_label, this, [this](bool truncated) {
        if (LnFXCheckBox* box = hostComponent())
            box->setTruncated(truncated);
    });
}

LnFXCheckBox* LnFCheckBoxSkin::hostComponent() const
{
    return host<LnFXCheckBox>();
}

void LnFCheckBoxSkin::hostAttached()
{
    if (LnFXCheckBox* box = hostComponent())
        box->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, [this] { invalidateProperties(); });
}

// The label is coloured only when the host's text colour differs from the one last seen. That
// starts at 0x000000, so a host reporting 0x000000 leaves the label alone; a change to 0xFF0000
// colours it once, and the next commit finds the two equal.
void LnFCheckBoxSkin::commitProperties()
{
    ToggleButtonSkin::commitProperties();
    const LnFXCheckBox* box = hostComponent();
    if (!box)
        return;
    // Set on the group, so box, mark and label fade together.
    _content->setAlpha(isInState("disabledStates") ? 0.3 : 1);

    // Only the fill is shaded for the state; the border keeps the host's colour.
    _selector->setBgrColor(shadedForState(*this, box->backgroundColor()));
    _selector->setBorderColor(box->borderColor());
    _selector->setBorderWeight(box->borderWeight());
    for (const auto& line : _checkLines) {
        line->stroke()->setColor(box->selectionColor());
        line->setVisible(isInState("selectedStates"));
    }
    // Until the check box is given a text colour the label has that of the theme.
    if (std::exchange(_textColor, box->textColor()) != box->textColor())
        _label->setColor(_textColor);
    _label->setMaxDisplayedLines(box->maxDisplayedLines());
}

} // namespace sarvint
