#pragma once

#include "framework/components/xtension/XScrollerEx.h"
#include "framework/components/xtension/XSimpleRect.h"

namespace sarvint {

/// The application menu: a panel that is as large as its entries, and scrolls when there is less room. The
/// menu's own box is that room, in which its alignments place the panel; beside the panel it takes no taps.
/// It shows nothing until it is given content.
class XAppMenu : public Composite<XVGroup> {
    REFLECT(XAppMenu, "de.sarvint.components.xtension", XVGroup)
public:
    XAppMenu();

    /// The panel.
    const std::shared_ptr<XScrollerEx>& genericContent() const { return _genericContent; }
    XVGroup& viewContentGroup() const { return *_viewContentGroup; }
    XSimpleRect& bgrRect() const { return *_bgrRect; }
    /// Before the content is given. The rectangle gets the panel's size and shadow.
    void setBgrRect(std::shared_ptr<XSimpleRect> rect);

    /// The entries and separators, from the top down. Each gets the panel's width.
    void setContent(Elements content) override;
    bool panelContains(QPointF stagePoint) const
    {
        return _genericContent->stageBounds().contains(stagePoint);
    }

    Rgb backgroundColor() const { return _bgrRect->bgrColor(); }
    Rgb borderColor() const { return _bgrRect->borderColor(); }
    int borderWeightDP() const { return _bgrRect->borderWeightDP(); }
    void setBackgroundColor(Rgb color) { _bgrRect->setBgrColor(color); }
    void setBorderColor(Rgb color) { _bgrRect->setBorderColor(color); }
    void setBorderWeightDP(double dp) { _bgrRect->setBorderWeightDP(dp); }

protected:
    void updateDisplayList(QSizeF size) override;

private:
    std::shared_ptr<XScrollerEx> _genericContent;
    std::shared_ptr<XVGroup> _viewContentGroup;
    std::shared_ptr<XSimpleRect> _bgrRect;
};

} // namespace sarvint
