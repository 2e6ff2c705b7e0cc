/*
 * Declares a bar whose left and right groups are configured through one set of properties per
 * side. A setter stores its value in that side's record, and commitProperties() later copies the
 * record to the real group, so getters can be ahead of what the groups show. Content arrives
 * either as entries through setContent(), which respects the activation flags, or directly through
 * the methods for one side, which ignore them. Code that adds a property for a side has to extend
 * the record, its commit() and the accessors of both sides.
 */
#pragma once

#include "framework/components/xtension/Composite.h"
#include "framework/components/xtension/XActionBarEntry.h"
#include "framework/components/xtension/XSimpleRect.h"

namespace sarvint {

/// Controls at both ends of a strip, which stays blank without content. Its colours
/// and the properties of its groups are bindable.
class XActionBar : public Composite<XHGroup> {
    REFLECT(XActionBar, "de.sarvint.components.xtension", XHGroup)
public:
    XActionBar();

    // Holds the row and, once content has been given, the background rectangle at index 0.
    const std::shared_ptr<XGroup>& actionBarContent() const { return _actionBarContent; }
    // Can be dereferenced as soon as the constructor has run, which creates both groups.
    // Alignment, width, paddings and gap set directly on the group last until the next
    // commitProperties(), so use the bar's own setters for these.
    XHGroup& leftGroup() const { return *_left.group; }
    XHGroup& rightGroup() const { return *_right.group; }
    XSimpleRect& bgrRect() const { return *_bgrRect; }
    /// Before the content is given. The rectangle gets the bar's size.
    void setBgrRect(std::shared_ptr<XSimpleRect> rect) { replacePart(_bgrRect, rect); }

    /// Takes only XActionBarEntry elements. Each replaces the content of its side, if that side is activated
    /// at this moment.
    void setContent(Elements content) override;
    // Replaces what the left group holds, even if that side is not active. setContent() ends up
    // here for each LEFT entry that it accepts.
    void setLeftContent(Elements content) { _left.group->setContent(std::move(content)); }
    void setRightContent(Elements content) { _right.group->setContent(std::move(content)); }
    // Keeps what is there already, and does not look at the activation flag either. A later LEFT
    // entry in setContent() replaces these additions as well.
    void addLeft(std::shared_ptr<UIComponent> element) { _left.group->addElement(std::move(element)); }
    void addRight(std::shared_ptr<UIComponent> element) { _right.group->addElement(std::move(element)); }

    // The colour last set on the bar itself. One set directly on bgrRect() does not show up here.
    Rgb bgrColor() const { return _bgrColor; }
    Rgb borderColor() const { return _borderColor; }
    void setBgrColor(Rgb color);
    void setBorderColor(Rgb color);

    int leftToRightGapDP() const { return _leftToRightGapDP; }
    // Stored here and given to the row in commitProperties(). The string is the name under which
    // the property is bound.
    virtual void setLeftToRightGapDP(int dp) { change("leftToRightGapDP", _leftToRightGapDP, dp); }

    // This and the getters below read the stored record, not the group, which may still have the
    // former value until the next commit.
    VerticalAlign leftGroupVAlign() const { return _left.vAlign; }
    HorizontalAlign leftGroupHAlign() const { return _left.hAlign; }
    double leftGroupPercentWidth() const { return _left.percentWidth; }
    bool activateLeftGroup() const { return _left.active; }
    double leftGroupPaddingLeftDP() const { return _left.paddingLeft; }
    double leftGroupPaddingRightDP() const { return _left.paddingRight; }
    double leftGroupPaddingTopDP() const { return _left.paddingTop; }
    double leftGroupPaddingBottomDP() const { return _left.paddingBottom; }
    double leftGroupGapDP() const { return _left.gap; }
    virtual void setLeftGroupVAlign(VerticalAlign align) { change("leftGroupVAlign", _left.vAlign, align); }
    virtual void setLeftGroupHAlign(HorizontalAlign align) { change("leftGroupHAlign", _left.hAlign, align); }
    virtual void setLeftGroupPercentWidth(double percent)
    {
        change("leftGroupPercentWidth", _left.percentWidth, percent);
    }
    // Neither hides the group nor empties it. The flag decides whether setContent() accepts LEFT
    // entries, so it has to be set before the content is given.
    virtual void setActivateLeftGroup(bool active) { change("activateLeftGroup", _left.active, active); }
    virtual void setLeftGroupPaddingLeftDP(double dp)
    {
        change("leftGroupPaddingLeftDP", _left.paddingLeft, dp);
    }
    virtual void setLeftGroupPaddingRightDP(double dp)
    {
        change("leftGroupPaddingRightDP", _left.paddingRight, dp);
    }
    virtual void setLeftGroupPaddingTopDP(double dp)
    {
        change("leftGroupPaddingTopDP", _left.paddingTop, dp);
    }
    virtual void setLeftGroupPaddingBottomDP(double dp)
    {
        change("leftGroupPaddingBottomDP", _left.paddingBottom, dp);
    }
    // Kept in DP and converted to pixels when it is committed.
    virtual void setLeftGroupGapDP(double dp) { change("leftGroupGapDP", _left.gap, dp); }

    // The right side mirrors the left one, with its own record and its own property names.
    VerticalAlign rightGroupVAlign() const { return _right.vAlign; }
    HorizontalAlign rightGroupHAlign() const { return _right.hAlign; }
    double rightGroupPercentWidth() const { return _right.percentWidth; }
    bool activateRightGroup() const { return _right.active; }
    double rightGroupPaddingLeftDP() const { return _right.paddingLeft; }
    double rightGroupPaddingRightDP() const { return _right.paddingRight; }
    double rightGroupPaddingTopDP() const { return _right.paddingTop; }
    double rightGroupPaddingBottomDP() const { return _right.paddingBottom; }
    double rightGroupGapDP() const { return _right.gap; }
    virtual void setRightGroupVAlign(VerticalAlign align)
    {
        change("rightGroupVAlign", _right.vAlign, align);
    }
    virtual void setRightGroupHAlign(HorizontalAlign align)
    {
        change("rightGroupHAlign", _right.hAlign, align);
    }
    virtual void setRightGroupPercentWidth(double percent)
    {
        change("rightGroupPercentWidth", _right.percentWidth, percent);
    }
    // As on the left, this has to come before setContent(). With false, RIGHT entries are passed
    // over and the right group keeps what it has.
    virtual void setActivateRightGroup(bool active) { change("activateRightGroup", _right.active, active); }
    virtual void setRightGroupPaddingLeftDP(double dp)
    {
        change("rightGroupPaddingLeftDP", _right.paddingLeft, dp);
    }
    virtual void setRightGroupPaddingRightDP(double dp)
    {
        change("rightGroupPaddingRightDP", _right.paddingRight, dp);
    }
    virtual void setRightGroupPaddingTopDP(double dp)
    {
        change("rightGroupPaddingTopDP", _right.paddingTop, dp);
    }
    virtual void setRightGroupPaddingBottomDP(double dp)
    {
        change("rightGroupPaddingBottomDP", _right.paddingBottom, dp);
    }
    virtual void setRightGroupGapDP(double dp) { change("rightGroupGapDP", _right.gap, dp); }

protected:
    void commitProperties() override;

private:
    /// Distances are in DP.
    struct Side {
        // Has to stay the first member and has no default, because `_left` and `_right` below set
        // it by position.
        HorizontalAlign hAlign;
        VerticalAlign vAlign = VerticalAlign::Middle;
        // With 100 on both sides, each group asks for the full width of the row.
        double percentWidth = 100;
        bool active = true;
        double paddingLeft = 0;
        double paddingRight = 0;
        double paddingTop = 0;
        double paddingBottom = 0;
        double gap = 0;
        // Null until the constructor of the bar fills it, so commit() must not run before that.
        std::shared_ptr<XHGroup> group = nullptr;

        // Const although it changes the group, since the record itself stays as it is.
        void commit() const;
    };

    std::shared_ptr<XGroup> _actionBarContent;
    // Joins the inner group only in setContent(), which adds the rectangle that is held at that
    // moment.
    std::shared_ptr<XSimpleRect> _bgrRect;
    std::shared_ptr<XHGroup> _row;
    // Gives only the alignment and leaves the rest at the defaults above, so the two sides differ
    // in nothing else at first.
    Side _left{HorizontalAlign::Left};
    Side _right{HorizontalAlign::Right};
    int _leftToRightGapDP = 0;
    // The constructor passes both colours to the first rectangle, so a new default here is enough
    // to change the initial look.
    Rgb _bgrColor = 0x000000;
    Rgb _borderColor = 0x000000;
};

} // namespace sarvint
