#pragma once

#include "platform/ui/display/DisplayObject.h"

namespace platform {

/// A ring around an object, outside its edge and apart from it, so that it covers nothing that the object
/// shows and never merges with a border of its own colour. Along an edge without that room (at the stage's
/// edge or a clip's, under something opaque in front, against a neighbour's text) the ring runs inside the
/// object, as far from the edge, unless the object is cut there itself. At the end of each frame in which
/// the object or its window has moved, the ring is placed anew.
///
/// It is no child of the object, so that layouts and hit tests do not see it; only its item is. The object
/// must outlive its mark or be unmarked before it goes, since its item takes the mark's along.
class FocusMark : public DisplayObject {
public:
    FocusMark();
    ~FocusMark() override;

    /// Null takes the mark away.
    void mark(DisplayObject* object, Rgb color);

    /// How far beyond the object's edge the ring reaches.
    static double reach();

private:
    void update();

    Weak<DisplayObject> _object;
    Rgb _color = 0;
    QRectF _ring;
    /// Where the object and its window were when the ring was placed.
    QRectF _placed;
    QRectF _window;
};

/// Knows which object the keys go to, walks the tab order, and marks a focus that the keyboard has moved.
class FocusManager : public Object {
public:
    explicit FocusManager(Stage& stage);

    DisplayObject* focus() const { return _focus.get(); }
    /// Null leaves nothing focused. An object that is not on this stage, is leaving it, or lies outside the
    /// scope is refused.
    void setFocus(DisplayObject* object, bool byKeyboard = false);
    /// To the next or previous object that is `tabEnabled`, in the order of the display list, and round
    /// again.
    void moveFocus(bool forward);

    /// While a modal popup shows, Tab goes round its own controls, and keys reach nothing outside it. Null
    /// gives the whole stage back, as does a scope that leaves the stage.
    DisplayObject* scope() const;
    void setScope(DisplayObject* scope);

    /// The objects at or below the root that Tab stops at, in its order.
    static std::vector<DisplayObject*> tabStops(DisplayObject& root);

private:
    Stage& _stage;
    Weak<DisplayObject> _focus;
    Weak<DisplayObject> _scope;
    FocusMark _mark;
};

} // namespace platform
